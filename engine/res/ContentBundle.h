#pragma once
// A content bundle: a zip file that carries a stage's JSON, charts, audio and atlases under their
// resource paths ("maps/river-lights.json", "Level/river-lights.json", "MusicData/x_Inst.ogg").
//
// Opening checks the archive and lists its entries; an entry whose name could step out of a
// folder is refused and fails the open, since bundles come from servers. Loading mounts the
// bundle: its entries are unpacked into a private folder that is added as a resource root, so
// every loader (templates, charts, audio) reads bundle assets by the same paths as packaged ones.
// Unloading removes the root and the folder, unless the unpacked copy is kept for the next open.
// Main thread only.
//
// Bundles come from servers, so what an archive says it holds is bounded before anything is
// written: the entry count, the unpacked total, and how far one large entry may expand over its
// compressed size (a few KB of deflated zeros would otherwise fill the disk).
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::res {

class ContentBundle;

/// What becomes of the unpacked copy of a bundle once it is unloaded.
enum class UnpackedCopy {
    /// Removed with the bundle; every open unpacks afresh.
    Discard,
    /// Left in its folder with a stamp of the archive it came from; the next open of the same
    /// archive into that folder mounts it as it is. The caller owns the folder and must not open
    /// two bundles into it at once.
    Keep,
};

/// A bundle being unpacked on a worker thread; Take it on the main thread once done.
class BundleOpening {
public:
    /// True once the unpacking has ended (well or not).
    bool IsDone() const;
    /// The mounted bundle, or none when it could not be opened. Call once, when done.
    std::shared_ptr<ContentBundle> Take();

private:
    friend class ContentBundle;
    std::future<std::shared_ptr<ContentBundle>> future_;
};

/// One opened bundle file.
class ContentBundle {
public:
    /// At most this many entries (folders included).
    static constexpr std::int64_t MAX_ENTRIES = 4096;
    /// At most this many bytes unpacked, all entries together.
    static constexpr std::uint64_t MAX_UNPACKED_BYTES = std::uint64_t{256} << 20;
    /// An entry larger than RATIO_FREE_BYTES may unpack to at most this many times its size in
    /// the archive; smaller ones are free of it (a tiny or empty file has any ratio).
    static constexpr std::uint64_t MAX_ENTRY_RATIO = 200;
    static constexpr std::uint64_t RATIO_FREE_BYTES = std::uint64_t{1} << 20;

    /// Opens the zip at `file` and mounts it under `mountFolder` (created; replaced when it
    /// exists, unless it is a kept copy of the same archive). Null (logged) when the file is
    /// missing, is no zip, holds an unsafe entry name, exceeds the bounds above, or cannot be
    /// unpacked.
    static std::shared_ptr<ContentBundle> Open(const std::filesystem::path& file,
                                               const std::filesystem::path& mountFolder,
                                               UnpackedCopy copy = UnpackedCopy::Discard);
    /// As Open, with the unpacking on a worker thread so that a large bundle holds up no frame.
    static std::shared_ptr<BundleOpening> OpenAsync(const std::filesystem::path& file,
                                                    const std::filesystem::path& mountFolder,
                                                    UnpackedCopy copy = UnpackedCopy::Discard);
    /// Checks the zip at `file` and unpacks it under `mountFolder` without mounting it; it touches
    /// no engine state, so it may run on any thread. `knownAs` is the path the bundle will be known by
    /// (the file once it is in place; empty: `file`). Null (logged) as for Open. Mount it on the
    /// main thread; dropped unmounted, it removes its folder.
    static std::shared_ptr<ContentBundle> Unpack(const std::filesystem::path& file,
                                                 const std::filesystem::path& mountFolder,
                                                 const std::filesystem::path& knownAs = {},
                                                 UnpackedCopy copy = UnpackedCopy::Discard);
    /// Adds an unpacked bundle's folder as a resource root. Main thread only; once.
    void Mount();
    /// The bundle file that the complete kept copy in `mountFolder` was unpacked from (its known
    /// path), or none when the folder holds no complete kept copy.
    static std::optional<std::filesystem::path> KeptCopySource(const std::filesystem::path& mountFolder);
    /// True for names made only of [A-Za-z0-9_.-] segments joined by "/", none of them "." or "..".
    static bool IsSafeEntryName(std::string_view name);

    /// Unloads when still loaded; removes the folder of a bundle never mounted (a kept copy stays).
    ~ContentBundle();
    ContentBundle(const ContentBundle&) = delete;
    ContentBundle& operator=(const ContentBundle&) = delete;

    /// The bundle's file.
    const std::filesystem::path& file() const { return file_; }
    /// The bundle's name (its file name).
    std::string name() const { return file_.filename().string(); }
    /// The entry names, in archive order.
    const std::vector<std::string>& GetAllAssetNames() const { return names_; }
    /// True until Unload.
    bool IsLoaded() const { return loaded_; }
    /// True when an entry's name starts with `prefix`.
    bool HasAssetStartingWith(std::string_view prefix) const;
    /// The text of one entry while loaded; empty when there is no such entry.
    std::optional<std::string> ReadText(std::string_view entryName) const;
    /// The resource path of an entry (its name without extension), for Resources::Load.
    static std::string ResourcePathOf(std::string_view entryName);
    /// Takes the bundle's resources away. With `unloadAllLoadedObjects` the cached assets nobody
    /// holds are dropped as well; objects already taken from it stay usable either way. The
    /// unpacked folder goes too, unless it is kept.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class BundleOpening;
    ContentBundle() = default;
    std::filesystem::path file_;
    std::filesystem::path mount_;
    std::vector<std::string> names_;
    UnpackedCopy copy_ = UnpackedCopy::Discard;
    bool loaded_ = false;
    bool mounted_ = false;
};

} // namespace engine::res
