/*
 * Reduces runtime types to bare class names and looks for them in the accepted list by exact,
 * case-sensitive text. The owner is compared by type identity instead, so a derived class does not
 * pass for its base.
 */
#include "game/core/activity/AcceptedActivitiesAttribute.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace game {

std::string SimpleTypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // "game::SongFinishedActivity" becomes "SongFinishedActivity"; a name without "::" stays
    // whole.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

AcceptedActivitiesAttribute::AcceptedActivitiesAttribute(const std::type_info& owner,
                                                         std::vector<std::string> types)
    : activityTypes(std::move(types)), owner_(owner) {}

bool AcceptedActivitiesAttribute::Accepts(const std::type_info& type) const {
    return Accepts(SimpleTypeNameOf(type));
}

bool AcceptedActivitiesAttribute::Accepts(std::string_view simpleTypeName) const {
    return std::find(activityTypes.begin(), activityTypes.end(), simpleTypeName) != activityTypes.end();
}

bool AcceptedActivitiesAttribute::IsDeclaredBy(const std::type_info& listenerType) const {
    return owner_ == std::type_index(listenerType);
}

} // namespace game
