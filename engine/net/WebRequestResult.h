#pragma once
// How a web request ended. Callers branch on the kind of failure: a connection error is worth a
// retry later, a protocol error is the server's answer, a data error means the body is unusable.

namespace engine::net {

/// The outcome of a web request.
enum class WebRequestResult {
    /// Not sent yet, or still transferring.
    InProgress,
    /// The transfer completed and the server answered with a status below 400.
    Success,
    /// No usable answer: name resolution, connection, TLS, time-out, or the request was aborted.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// An answer arrived but could not be kept: a body shorter than announced, or the download
    /// file could not be written.
    DataProcessingError,
};

/// The enumerator's name ("Success", "ConnectionError", ...), for logs and test output.
const char* ToString(WebRequestResult result);

} // namespace engine::net
