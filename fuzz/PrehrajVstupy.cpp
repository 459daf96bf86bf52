// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's checks once over given files and every file in given folders, so
// the ordinary build replays the seeds and every input that once broke a reader.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void prehraj(const std::filesystem::path& cesta)
{
    std::ifstream soubor(cesta, std::ios::binary);
    const std::vector<char> bajty{std::istreambuf_iterator<char>(soubor), {}};
    std::printf("%s (%zu B)\n", cesta.c_str(), bajty.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
}

// Every file named or lying in a named folder, as absolute paths: a target may change
// the working folder when it starts.
std::vector<std::filesystem::path> vstupy(int argc, char* argv[])
{
    std::vector<std::filesystem::path> cesty;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path cesta = std::filesystem::absolute(argv[i]);
        if (std::filesystem::is_directory(cesta)) {
            for (const auto& polozka : std::filesystem::directory_iterator(cesta))
                if (polozka.is_regular_file())
                    cesty.push_back(polozka.path());
        } else if (std::filesystem::exists(cesta)) {
            cesty.push_back(cesta);
        }
    }
    return cesty;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::filesystem::path> cesty = vstupy(argc, argv);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const std::filesystem::path& cesta : cesty)
        prehraj(cesta);
    std::printf("Přehráno vstupů: %zu\n", cesty.size());
    return cesty.empty() ? 1 : 0;
}
