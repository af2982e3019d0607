#pragma once
// Where a data read is inside its document, so that a warning about bad data names the exact
// spot ("maps/tutorial: characters[2].name: expected a string, got number"). Reads never stop on
// bad data: they warn here, keep the default and carry on.

#include <string>
#include <string_view>
#include <vector>

namespace engine::res {

/// Tracks the key path of a read and counts the problems found.
class ReadContext {
public:
    /// `source` names the document (a resource path, a file name); may be empty.
    explicit ReadContext(std::string source = {}) : source_(std::move(source)) {}

    /// Logs a warning about the value at the current path and counts it.
    void Warn(std::string_view message);
    /// Problems found so far.
    int problems() const { return problems_; }
    /// The document's name, as given.
    const std::string& source() const { return source_; }
    /// The current path, e.g. "characters[2].name".
    std::string Path() const;

    /// Keeps one key or index on the path while it lives.
    class Scope {
    public:
        explicit Scope(ReadContext& context) : context_(context) {}
        ~Scope() { context_.segments_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& context_;
    };
    /// Descends into an object key.
    [[nodiscard]] Scope Key(std::string_view key);
    /// Descends into an array element.
    [[nodiscard]] Scope Index(std::size_t index);

private:
    std::string source_;
    std::vector<std::string> segments_;
    int problems_ = 0;
};

} // namespace engine::res
