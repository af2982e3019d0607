/*
 * Keeps a list of forms for each operation name, at most one per argument kind, and picks a form
 * by the type of argument an event carries. Stage fills one shared table on first use and gives it
 * out as const, so its operations are added while it is being built.
 */
#include "game/tools/AnimationEventRegistry.h"

namespace game {

namespace {
using engine::anim::AnimationEventArgType;

// The clip-file type an argument kind is written as.
AnimationEventArgType WrittenAs(AnimationEventArgKind kind) {
    switch (kind) {
    case AnimationEventArgKind::NONE:
        return AnimationEventArgType::NONE;
    case AnimationEventArgKind::FLOAT:
        return AnimationEventArgType::FLOAT;
    case AnimationEventArgKind::INT:
        return AnimationEventArgType::INT;
    // The kinds that name an object, asset or action are written as text too. If one name has
    // several such forms, Find returns the one added first.
    default:
        return AnimationEventArgType::STRING;
    }
}
} // namespace

void AnimationEventRegistry::Add(std::string name, AnimationEventArgKind kind, Operation run) {
    // Creates the list for a new name, and a form is always stored in it, so Knows can rely on the
    // name alone.
    std::vector<Entry>& forms = entries_[std::move(name)];
    for (Entry& e : forms)
        if (e.kind == kind) {
            e.run = std::move(run);
            return;
        }
    forms.push_back({kind, std::move(run)});
}

// Tries the exact type, then a float form for an int, then a form without argument. A float is not
// turned into an int: with only an INT form, it gets null.
const AnimationEventRegistry::Entry* AnimationEventRegistry::Find(std::string_view name,
                                                                  AnimationEventArgType given) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    const std::vector<Entry>& forms = it->second;
    for (const Entry& e : forms)
        if (WrittenAs(e.kind) == given) return &e;
    // An author who wrote a whole number where a float is read means that number.
    if (given == AnimationEventArgType::INT)
        for (const Entry& e : forms)
            if (e.kind == AnimationEventArgKind::FLOAT) return &e;
    // An operation without an argument ignores whatever the event carries.
    for (const Entry& e : forms)
        if (e.kind == AnimationEventArgKind::NONE) return &e;
    return nullptr;
}

bool AnimationEventRegistry::Knows(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

const AnimationEventRegistry& AnimationEventRegistry::Stage() {
    static const AnimationEventRegistry registry = [] {
        AnimationEventRegistry r;
        // The order counts where two groups add the same name and kind, as the later one replaces
        // the earlier.
        AddHealthOperations(r);
        AddCameraOperations(r);
        AddStageOperations(r);
        return r;
    }();
    return registry;
}

} // namespace game
