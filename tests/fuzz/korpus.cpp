// Replays corpus files through a fuzz target without libFuzzer: every file of
// the folders (and every file) named on the command line goes once to the
// target's LLVMFuzzerTestOneInput. A crash, an abort or a sanitizer report
// ends the run as it would end the fuzzer; a folder without files fails it,
// so a corpus that went missing does not pass unnoticed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> Pliki(const std::filesystem::path& p)
{
    std::vector<std::filesystem::path> w;
    if (std::filesystem::is_directory(p)) {
        for (const auto& e : std::filesystem::directory_iterator(p))
            if (e.is_regular_file())
                w.push_back(e.path());
        std::sort(w.begin(), w.end());
    } else if (std::filesystem::is_regular_file(p)) {
        w.push_back(p);
    }
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER|FILE...\n", argv[0]);
        return 64;
    }
    for (int i = 1; i < argc; ++i) {
        const auto pliki = Pliki(argv[i]);
        if (pliki.empty()) {
            std::fprintf(stderr, "%s: no corpus files\n", argv[i]);
            return 1;
        }
        for (const auto& p : pliki) {
            std::ifstream f(p, std::ios::binary);
            const std::string bajty((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (!f.good() && !f.eof()) {
                std::fprintf(stderr, "%s: cannot read\n", p.c_str());
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
        }
        std::printf("%s: %zu files\n", argv[i], pliki.size());
    }
    return 0;
}
