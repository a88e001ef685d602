/*
 * Pins down what makes two delegates equal, how a combined delegate runs and shrinks, and how long
 * a delegate keeps its target alive. Counter serves as a target with either a plain Object or an
 * EngineObject as its base, because the two differ in lifetime.
 */
#include "engine/core/Delegate.h"

#include <gmock/gmock.h>

#include "engine/core/EngineObject.h"

namespace Engine {
namespace {

template <class Base>
struct Counter : Base {
    void Add() { ++count; }
    void Subtract() { --count; }
    int count = 0;
};

TEST(Delegate, IsEqualWhenFunctionAndTargetAre) {
    using Plain = Counter<Object>;
    const auto a = Make<Plain>(), b = Make<Plain>();
    EXPECT_EQ(Action(a.get(), &Plain::Add), Action(a.get(), &Plain::Add));
    EXPECT_EQ(Action(a.get(), &Plain::Add).Hash(), Action(a.get(), &Plain::Add).Hash());
    EXPECT_NE(Action(a.get(), &Plain::Add), Action(b.get(), &Plain::Add));
    EXPECT_NE(Action(a.get(), &Plain::Add), Action(a.get(), &Plain::Subtract));
    // The two lambdas have different types, yet the delegates are equal: with Over, the given
    // object decides equality.
    EXPECT_EQ(Action::Over(a, [] {}), Action::Over(a, [] {}));
    EXPECT_NE(Action::Over(a, [] {}), Action::Over(b, [] {}));

    const auto lambda = [] {};
    const Action first = lambda;
    // A copy equals its source, but wrapping the same lambda a second time makes a new identity.
    EXPECT_EQ(first, Action(first));
    EXPECT_NE(first, Action(lambda));
}

TEST(Delegate, CallsInOrderGivesTheLastResultAndRemovesTheLastOccurrence) {
    std::string calls;
    const Delegate<int()> a = [&] { return calls += 'a', 1; }, b = [&] { return calls += 'b', 2; };
    Delegate<int()> all;
    EXPECT_EQ(all(), 0);
    ((all += a) += b) += a;
    // The list is a, b, a, so the last result is 1. Removing the last a leaves a, b, which gives
    // 2, and the letters add up to "aba" and "ab".
    EXPECT_EQ(all(), 1);
    all -= a;
    EXPECT_EQ(all(), 2);
    EXPECT_EQ(calls, "abaab");
    EXPECT_FALSE((all -= a) -= b);
}

TEST(Delegate, RunsOverASnapshotEvenWhenACallbackFreesIt) {
    std::string calls;
    auto action = std::make_unique<Action>();
    *action += [&] {
        *action += [&] { calls += "late"; };
        // This frees the delegate in the middle of its own call. The callbacks already listed must
        // still run, and the one just added must not.
        action.reset();
    };
    *action += [&] { calls += "second"; };
    (*action)();
    EXPECT_EQ(calls, "second");
}

TEST(Delegate, KeepsAPlainTargetButEndsWithAnEngineObject) {
    auto plain = Make<Counter<Object>>();
    const Action kept(plain.get(), &Counter<Object>::Add);
    // The local reference is gone after this, so only the delegate can be holding the object.
    const Weak<Object> watched = std::exchange(plain, nullptr);
    EXPECT_FALSE(watched.expired());

    auto mortal = Make<Counter<EngineObject>>();
    const Action ended(mortal.get(), &Counter<EngineObject>::Add);
    ended();
    mortal->DestroyNow();
    ended();
    EXPECT_EQ(mortal->count, 1);

    const Weak<Object> freed = std::exchange(mortal, nullptr);
    // The delegate still exists here, so the expired reference shows that it does not own an
    // engine object. Calling it afterwards must do nothing.
    EngineObject::FinishDestruction();
    EXPECT_TRUE(freed.expired());
    ended();
}

}  // namespace
}  // namespace Engine
