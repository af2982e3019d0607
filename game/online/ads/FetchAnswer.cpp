/*
 * Steps the request by hand, once per frame, and inspects what it yields: a response is copied
 * out, an error is logged, and either one ends the routine.
 */
#include "game/online/ads/FetchAnswer.h"

#include "engine/debug/Log.h"
#include "game/online/backend/HttpClient.h"

#include <any>

namespace game {

engine::Routine FetchAnswer(std::string url, std::optional<RawResponse>& answer) {
    HttpClient http;
    engine::Routine request = http.Get(url, {}, std::nullopt, engine::net::RequestKind::Catalogue);
    while (request.Step()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so other
        // yields fall through to the wait.
        if (const auto* response = std::any_cast<RawResponse>(&request.Current())) {
            answer = *response;
            co_return;
        }
        if (const auto* error = std::any_cast<RequestError>(&request.Current())) {
            ENGINE_LOG_ERROR("{}", error->message);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    ENGINE_LOG_ERROR("the request ended without an answer");
}

} // namespace game
