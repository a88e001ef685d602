/*
 * Checks the formula evaluator from text to result. A formula is compiled to postfix form, then
 * computed with values looked up by the names between its brace marks. Most tests are tables of a
 * formula and its printed result, run through Evaluate with one fixed set of variables. The rules
 * differ from those of C++ in several places, so the tables are the reference for anyone who
 * changes precedence, truth or rounding.
 */
#include "framework/formula/Formular.h"

#include <gmock/gmock.h>

#include "framework/data/Data.h"
#include "framework/formula/OperatorFactory.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using Case = std::pair<const char*, const char*>;

std::string Evaluate(const std::string& text) {
    return Formular::Caculate(text, Data::Of({{"lv", "12"}, {"f", true}, {"word", "abc"}})).ToString();
}

void ExpectResults(std::initializer_list<Case> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluate(text), expected) << text;
}

// Negation binds tighter than power, so -2^2 is (-2)^2. The operators || and && share one rank:
// (True||True)&&False is False. A chained ?: also groups to the left, so 1>0?2:0>1?3:4 first
// yields 2, and since a number does not count as true, the result is 4. A bracket left open at the
// end is accepted.
TEST(Formular, FollowsPrecedenceAndGroupsToTheLeft) {
    ExpectResults({{"1 + 2*3", "7"},
                   {"(1+2)*3", "9"},
                   {"-2^2", "4"},
                   {"2^3^2", "64"},
                   {"8-2-1", "5"},
                   {"2*-3", "-6"},
                   {"-(1+2)", "-3"},
                   {"(3)-1", "2"},
                   {"+1+\t2", "3"},
                   {"1<<1+1", "4"},
                   {"1<2||1<2&&1>2", "False"},
                   {"1>0?2:0>1?3:4", "4"},
                   {"1>0?2:(0>1?3:4)", "2"},
                   {"1>0?(1<2):3", "True"},
                   {"(1+2", "3"}});
}

// The remainder takes the sign of its left side, and halves round to the even neighbour. Bit
// operators work on 32-bit integers: 5.9 is cut to 5, and a shift by 33 acts as one by 1. NaN
// against NaN gives False even for !=. The root is subtracted from 0 because a minus right before
// a function is not read as negation. Scaling by 100 before rounding keeps the trigonometric
// results free of noise in the last digits.
TEST(Formular, ComputesEachOperator) {
    ExpectResults({{"-7%3", "-1"},
                   {"7%-3", "1"},
                   {"1/0", "Infinity"},
                   {"5%0", "NaN"},
                   {"pow(2,3)", "8"},
                   {"0-sqrt(4)", "-2"},
                   {"MAX(1+2,2)*2", "6"},
                   {"min(1,2)", "1"},
                   {"min(1,0/0)", "NaN"},
                   {"max(0/0,1)", "NaN"},
                   {"floor(-1.5)", "-2"},
                   {"ceil(1.2)", "2"},
                   {"round(2.5)", "2"},
                   {"round(3.5)", "4"},
                   {"abs(-2)", "2"},
                   {"round(sin(1)*100)", "84"},
                   {"round(cos(1)*100)", "54"},
                   {"round(tan(1)*100)", "156"},
                   {"round(atan(1)*100)", "79"},
                   {"5&3", "1"},
                   {"5.9|3", "7"},
                   {"1<<33", "2"},
                   {"-8>>1", "-4"},
                   {"-1<<31", "-2147483648"},
                   {"2==2.0", "True"},
                   {"0/0!=0/0", "False"},
                   {"0/0>=0/0", "False"},
                   {"2>=2", "True"},
                   {"2<=2", "True"},
                   {"2<2", "False"},
                   {"1<2 and 3>2", "True"},
                   {"1>2 or 2<3", "True"},
                   {"1&&1", "False"}});

    // The same text is evaluated twice and must differ, so a compiled formula may not keep the
    // number it drew.
    const double drawn = std::stod(Evaluate("random"));
    EXPECT_THAT(drawn, testing::AllOf(testing::Ge(0), testing::Lt(1), testing::Ne(std::stod(Evaluate("random")))));
}

// The first formula still works after SetBrace, because its text was compiled under the old marks
// and that form is reused. Names in a Map match by exact case: LV becomes 1, lv keeps 12 from the
// first evaluation, and the sum is 13.
TEST(Formular, ReadsVariablesBetweenTheMarksOfItsCompilation) {
    EXPECT_EQ(Evaluate("{lv}+{LV}"), "24");
    Formular::SetBrace("#{", "}");
    ExpectResults({{"#{lv}>10?5:1", "5"}, {"#{f}", "0"}, {"#{f}&&#{f}", "True"}});

    Map<Value> arguments;
    arguments.Set("LV", 1);
    EXPECT_EQ(Formular::Caculate("{lv}+{LV}", arguments), Value(13.0)) << "the other keeps its last value";
}

// These formulas compile but do not end with a single value: (3)(4) leaves two, max takes just two
// of its three arguments, and () leaves nothing. The result is then None, which prints as empty
// text, not an error.
TEST(Formular, GivesNoneUnlessExactlyOneValueIsLeft) {
    ExpectResults({{"(3)(4)", ""}, {"max(1,2,3)", ""}, {"()", ""}, {"1+2$3", ""}});
}

// The second text is only a part of the message. For a malformed number or an unusable variable it
// is the offending text itself, so the message has to quote it.
TEST(Formular, FailsOnWhatItCannotCompileOrCompute) {
    for (const Case& each : {Case{" ", "Formular compile error"},
                             {"1+2)", "() is not pair"},
                             {"a}", "{} is not pair"},
                             {"1:2", "?: is not pair"},
                             {"1.2.3", "1.2.3"},
                             {"3-", "operands"},
                             {"-sqrt(4)", "operands"},
                             {"1+$", "operands"},
                             {"1+{lv", "operands"},
                             {"{absent}", "absent"},
                             {"{word}", "abc"}})
        EXPECT_THAT([&] { Evaluate(each.first); }, testing::ThrowsMessage<Error>(testing::HasSubstr(each.second)))
            << each.first;
}

TEST(Formular, CompilesALongFormulaWhole) {
    std::string sum = "1";
    for (int i = 1; i < 300; ++i) sum += "+1";
    EXPECT_EQ(Evaluate(sum), "300");
    EXPECT_EQ(Evaluate(sum + "$+1"), "") << "a foreign character still spoils it";
}

// Sheets are downloaded, so a formula of any length must compile in time linear in it.
TEST(Formular, CompilesLongSumsAndDeepBracketsInLinearTime) {
    // No time is measured. Work that grew with the square of the length would show as a run that
    // hardly ends, and recursion on each bracket could exhaust the stack.
    constexpr int Terms = 100'000;
    std::string sum = "1";
    for (int i = 1; i < Terms; ++i) sum += "+ 1";
    EXPECT_EQ(Evaluate(sum), "100000");
    EXPECT_EQ(Evaluate(std::string(Terms, '(') + "2" + std::string(Terms, ')') + "*3"), "6");
    EXPECT_EQ(Evaluate(std::string(Terms, '(') + "2"), "2") << "unclosed brackets do nothing";
}

TEST(Formular, PrintsItsPostfixForm) {
    const Testing::LogCapture log;
    // Printing needs no value for the variable. The comma stays in the postfix form as a step of
    // its own.
    Formular::Find("max(-{a}, 3) ^ 2")->Print();
    EXPECT_THAT(log.Messages(Engine::LogType::Info),
                testing::ElementsAre("mid=> max(-{a},3)^2", "compile=> a ng const:3 , max const:2 pow"));
}

// The position moves past just what was matched: "andy" gives && after 3 characters and leaves the
// y. The reader ignores case, as RANDOM shows, but the lookup by name refuses AND.
TEST(OperatorFactory, ReadsTheLongestSymbol) {
    for (auto [text, symbol, length] : {std::tuple{">=3", ">=", 2u}, {"andy", "&&", 3u}, {"RANDOM", "random", 6u}}) {
        size_t at = 0;
        EXPECT_EQ(OperatorFactory::GetOpertate(text, at)->ToString(), symbol);
        EXPECT_EQ(at, length);
    }
    EXPECT_THROW(OperatorFactory::GetOperatorByName("AND"), Error);
    EXPECT_THROW(OperatorFactory::GetOperatorName(OperatorType::NOT), Error);
}

}  // namespace
}  // namespace Halvane
