#pragma once
// One HTTP request over libcurl. A request is configured, sent, and then advanced by the
// WebRequestPump once per frame; it never blocks the frame. Its outcome, body and completion
// callback are all seen on the main thread.
//
// Requests live in shared_ptrs made by the factories below. The pump does not own them: when the
// last reference goes, the transfer is aborted and its resources released. A completion callback
// that captures its own request keeps it alive until the callback has run, then the capture is
// dropped.

#include "engine/net/DownloadFile.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/RequestLimits.h"
#include "engine/net/WebRequestResult.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct curl_slist;

namespace engine::net {

class WebRequestPump;

/// An HTTP GET, POST, PUT or DELETE with its response.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token {
        explicit Token() = default;
    };

public:
    /// The HTTP method.
    enum class Method { Get, Post, Put, Delete };
    /// Where redirects may lead (up to 10 of them, http or https only in every case).
    enum class Redirects {
        /// Anywhere.
        Any,
        /// Only within the first address's scheme, host and port: for requests that carry a
        /// credential in a header of their own, which curl would send on to any host.
        SameOrigin,
        /// Only to https, or to http on 127.0.0.1 or localhost: for answers that must not come
        /// over a plain connection from elsewhere.
        SecureOrLoopback,
    };

    /// Reachable only through the factories (the token is private).
    WebRequest(Token, Method method, std::string url);
    /// Aborts a transfer still running and removes a partial download.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// A new request with the given method and address, not yet sent.
    static std::shared_ptr<WebRequest> Create(Method method, std::string url);
    /// A GET of the address.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A POST of a text body with its content type ("application/json", ...).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body,
                                            std::string_view contentType);
    /// A PUT of a text body with its content type.
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view body,
                                           std::string_view contentType);
    /// A DELETE of the address.
    static std::shared_ptr<WebRequest> Delete(std::string url);
    /// A GET whose body is written to the file at path (see SetDownloadPath).
    static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path path);

    /// Sets a request header, replacing one of the same name. A name that is not an HTTP token or a
    /// value holding a line break is refused and logged.
    void SetRequestHeader(std::string_view name, std::string_view value);
    /// Sets a text body and its content type (an empty type sends no Content-Type).
    void SetBody(std::string_view text, std::string_view contentType = "text/plain; charset=utf-8");
    /// Sets a binary body and its content type.
    void SetBody(std::span<const std::uint8_t> bytes,
                 std::string_view contentType = "application/octet-stream");
    /// Overrides the pump's idle time-out for this request: the request fails when connecting takes
    /// longer, or when no byte moves for that long (whole seconds, rounded up). Values that are not
    /// positive are refused and logged.
    void SetTimeout(double seconds);
    /// Sets a total deadline: the request fails when it has not ended this long after Send, however
    /// steadily bytes arrive. None by default. Values that are not positive are refused and logged.
    void SetDeadline(double seconds);
    /// Caps the body: the transfer is aborted (DataProcessingError) as soon as the announced length
    /// or the bytes received pass it. None by default; 0 is refused and logged.
    void SetMaxBodyBytes(std::uint64_t bytes);
    /// Both, as a request kind's limits (LimitsFor).
    void SetLimits(const RequestLimits& limits);
    /// Writes the body into this file instead of memory. The bytes go to a temporary file beside it
    /// that replaces the file only on Success, so a failed download leaves no file and no partial
    /// data. The path is used as given: callers resolve it inside the data folder. An error answer's
    /// body (status 400 or more) is kept in memory instead, for the log.
    void SetDownloadPath(std::filesystem::path path);
    /// A check of a download's complete file before it replaces the target (a bundle that must
    /// open, ...). It runs on a worker, on the temporary file, while that file is flushed to disk;
    /// false fails the request (DataProcessingError, "Downloaded file failed its check") and the
    /// target stays as it was. Whatever it leaves for the caller is safe to read once isDone.
    void SetDownloadCheck(std::function<bool(const std::filesystem::path& file)> check);
    /// Restricts where redirects may lead (Any by default). A redirect elsewhere is not followed:
    /// the request fails with ProtocolError, "Redirect to another address refused", before
    /// anything is sent there.
    void SetRedirects(Redirects redirects);
    /// The name the log uses for this request instead of its address (for addresses that carry a
    /// credential).
    void SetLogName(std::string name) { logName_ = std::move(name); }
    /// Called once on the main thread, during WebRequestPump::Step, after the request is done
    /// (success, failure or abort). Replaces an earlier callback.
    void OnComplete(std::function<void(WebRequest&)> callback);

    /// Starts the transfer; the pump advances it from the next Step. A request is sent once: later
    /// calls are ignored. Setters called after Send have no effect.
    void Send();
    /// Stops the transfer at once: isDone becomes true with ConnectionError and the error "Request
    /// aborted"; the completion callback runs during the next Step. Does nothing once done.
    void Abort();

    /// The method.
    Method method() const { return method_; }
    /// The address as given.
    const std::string& url() const { return url_; }
    /// True once the request has finished, failed or been aborted.
    bool isDone() const { return state_ == State::Done; }
    /// How the request ended; InProgress until done.
    WebRequestResult result() const { return result_; }
    /// Fraction of the body received: -1 before Send, 0 while the length is unknown, 1 once done.
    float progress() const;
    /// The HTTP status of the answer, or 0 when none arrived.
    long responseCode() const { return responseCode_; }
    /// The body as text (empty for a successful download to a file).
    const std::string& text() const { return body_; }
    /// The body as bytes (empty for a successful download to a file).
    std::span<const std::uint8_t> bytes() const;
    /// Bytes of body received so far, in memory or in the file.
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }
    /// Why the request failed ("Request aborted", the HTTP status line, curl's message); empty on
    /// success.
    const std::string& error() const { return error_; }
    /// True when the request failed because its idle time-out or deadline passed.
    bool timedOut() const { return timedOut_; }
    /// The value of a response header (case-insensitive name); empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    /// All response headers of the final answer.
    const HttpHeaders& GetResponseHeaders() const { return responseHeaders_; }
    /// The download file's path (empty when the body goes to memory).
    const std::filesystem::path& downloadPath() const { return downloadPath_; }

private:
    friend class WebRequestPump;
    enum class State { Created, Sending, Done };

    bool CanConfigure(const char* what) const;
    const std::string& LoggedUrl() const;
    bool PrepareHandle();
    void Finish(int curlCode);
    void FinishWith(WebRequestResult result, std::string error, bool logFailure = true);
    void ReleaseHandle();
    void ReserveBody();
    void Detach(void* multi);
    // Finishes once the download file is on disk; false while that still runs (`wait`: waits).
    bool PollCommit(bool wait);
    enum class CommitOutcome { Committed, WriteFailed, CheckFailed };
    CommitOutcome CheckAndCommit();
    static std::size_t OnBodyData(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self);
    bool IsRedirectStatus() const;
    bool AllowsRedirectTo(std::string_view location) const;

    Method method_;
    std::string url_;
    State state_ = State::Created;
    WebRequestResult result_ = WebRequestResult::InProgress;
    HttpHeaders requestHeaders_;
    std::string requestBody_;
    std::string contentType_;
    bool hasBody_ = false;
    std::optional<double> timeout_;
    std::optional<double> deadline_;
    std::optional<std::uint64_t> maxBodyBytes_;
    Redirects redirects_ = Redirects::Any;
    bool redirectRefused_ = false;
    bool bodyTooLarge_ = false;
    std::filesystem::path downloadPath_;
    DownloadFile downloadFile_;
    std::function<bool(const std::filesystem::path&)> downloadCheck_;
    // The download file's flush and rename, on a worker (declared after the file: waited for
    // before the file goes).
    std::future<CommitOutcome> committing_;
    bool downloadWriteFailed_ = false;
    std::function<void(WebRequest&)> onComplete_;

    void* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string curlError_;

    long responseCode_ = 0;
    std::string statusLine_;
    std::string body_;
    std::uint64_t downloadedBytes_ = 0;
    /// The highest share reported: progress never goes back.
    mutable float reportedProgress_ = 0.0f;
    HttpHeaders responseHeaders_;
    std::string error_;
    bool timedOut_ = false;
    std::string logName_;
};

} // namespace engine::net
