// Feeds a fuzz target each file that it is given, and each file in a folder that it is given, once and in name order,
// as the fuzzer would: a target that no longer fits the code then fails here, without a fuzzer or its compiler.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// A path that does not exist gives nothing: not every target has both seeds and a corpus of its own.
std::vector<fs::path> InputsIn(const fs::path& given) {
    if (fs::is_regular_file(given)) return {given};
    std::vector<fs::path> inputs;
    if (!fs::is_directory(given)) return inputs;
    for (const auto& entry : fs::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::ranges::sort(inputs);
    return inputs;
}

/// In a block of exactly its size, so that the address sanitizer sees a read past its end.
void Feed(const fs::path& input) {
    std::ifstream file(input, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
    std::ranges::copy(bytes, data.get());
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) std::ranges::move(InputsIn(argv[i]), std::back_inserter(inputs));
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no inputs\n", argv[0]);
        return 1;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& input : inputs) {
        // A target stops the process at a fault, and then this names the input that it was given.
        std::fprintf(stderr, "%s\n", input.c_str());
        Feed(input);
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
