#pragma once
// Which activity records a listener class accepts. The list belongs to the class, not to its
// objects, and is not inherited: a derived listener declares its own, and a listener whose own class
// declares nothing accepts nothing. Matching is by the record type's simple name (without its
// namespace) and by the exact runtime type, so a listener that lists a base type does not receive
// records of derived types.
//
//     class ChallengeEventHandler : public IGameActivityHandler {
//         ACCEPTED_ACTIVITIES(ChallengeEventHandler, ChallengeProgressActivity, SongFinishedActivity)
//         ...
//     };

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace game {

/// The simple name (no namespaces) of a runtime type, e.g. "SongFinishedActivity".
std::string SimpleTypeNameOf(const std::type_info& type);

/// The activity record types one listener class accepts.
class AcceptedActivitiesAttribute {
public:
    /// The declaration of class Owner, accepting the listed record types.
    template <class Owner, class... Activities>
    static AcceptedActivitiesAttribute Of() {
        return AcceptedActivitiesAttribute(typeid(Owner), {SimpleTypeNameOf(typeid(Activities))...});
    }

    /// The declaration of `owner`, accepting records whose simple type names are listed.
    AcceptedActivitiesAttribute(const std::type_info& owner, std::vector<std::string> activityTypes);

    /// The simple names of the accepted record types.
    const std::vector<std::string> activityTypes;

    /// True when a listed type has the same simple name as `type`.
    bool Accepts(const std::type_info& type) const;
    /// True when a listed type has this simple name.
    bool Accepts(std::string_view simpleTypeName) const;
    /// True when this is the declaration of exactly this runtime class.
    bool IsDeclaredBy(const std::type_info& listenerType) const;

private:
    std::type_index owner_;
};

} // namespace game

/// Declares, inside a listener class, the activity record types it accepts. `Self` is the class
/// itself; a derived class that does not repeat the declaration accepts nothing.
#define ACCEPTED_ACTIVITIES(Self, ...)                                                                       \
    const ::game::AcceptedActivitiesAttribute* AcceptedActivities() const override {                         \
        static const ::game::AcceptedActivitiesAttribute attribute =                                         \
            ::game::AcceptedActivitiesAttribute::Of<Self, __VA_ARGS__>();                                    \
        return &attribute;                                                                                   \
    }
