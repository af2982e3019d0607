// bundlepack: writes a content bundle (a zip the game opens) from folders and single files.
//
//   bundlepack --out river-lights.zip --dir stage/ --dir generated/   every file, named by its path
//   bundlepack --out SongData.bundle --file SongData.asset.json=catalogue.json
#include "engine/res/ContentBundleWriter.h"
#include "engine/store/FileIO.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"Writes a content bundle"};
    std::string out;
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    app.add_option("--out", out, "the bundle to write")->required();
    app.add_option("--dir", dirs, "a folder whose files go in under their relative paths");
    app.add_option("--file", files, "NAME=PATH: one file under the given name");
    CLI11_PARSE(app, argc, argv);

    std::map<std::string, std::string> entries; // later sources replace earlier ones of one name
    for (const auto& dir : dirs)
        for (auto& entry : engine::res::ReadBundleFolder(dir)) entries[entry.name] = std::move(entry.bytes);
    for (const auto& named : files) {
        const auto eq = named.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "bundlepack: --file needs NAME=PATH, not '%s'\n", named.c_str());
            return 2;
        }
        auto bytes = engine::store::ReadBinaryFile(named.substr(eq + 1));
        if (!bytes) {
            std::fprintf(stderr, "bundlepack: cannot read '%s'\n", named.substr(eq + 1).c_str());
            return 1;
        }
        entries[named.substr(0, eq)] = std::string(bytes->begin(), bytes->end());
    }
    std::vector<engine::res::BundleEntry> list;
    for (auto& [name, bytes] : entries) list.push_back({name, std::move(bytes)});
    if (list.empty()) {
        std::fprintf(stderr, "bundlepack: nothing to pack\n");
        return 2;
    }
    if (!engine::res::WriteContentBundle(out, list)) return 1;
    std::printf("bundlepack: %s (%zu entries)\n", out.c_str(), list.size());
    return 0;
}
