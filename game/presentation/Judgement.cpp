/*
 * Each rating maps to a string literal, so the pointer stays valid for good and needs no freeing.
 */
#include "game/presentation/Judgement.h"

namespace game {

const char* JudgementName(Judgement judgement) {
    switch (judgement) {
    case Judgement::PERFECT:
        return "PERFECT";
    case Judgement::GOOD:
        return "GOOD";
    case Judgement::COOL:
        return "COOL";
    case Judgement::BAD:
        return "BAD";
    }
    return "";
}

} // namespace game
