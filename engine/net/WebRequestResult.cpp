/*
 * Maps each outcome to a string literal, so the returned pointer stays valid for the whole run and
 * is not to be freed.
 */
#include "engine/net/WebRequestResult.h"

namespace engine::net {

const char* ToString(WebRequestResult result) {
    switch (result) {
    case WebRequestResult::InProgress:
        return "InProgress";
    case WebRequestResult::Success:
        return "Success";
    case WebRequestResult::ConnectionError:
        return "ConnectionError";
    case WebRequestResult::ProtocolError:
        return "ProtocolError";
    case WebRequestResult::DataProcessingError:
        return "DataProcessingError";
    }
    // Reached only by a value that matches no enumerator.
    return "Unknown";
}

} // namespace engine::net
