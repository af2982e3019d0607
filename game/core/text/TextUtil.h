#pragma once
// Small text operations of the screens and services: ordinals, condition signs, enum descriptions,
// record-to-JSON, dates, file names and cache paths for downloaded files; and the scene-object
// clean-up the screens share (TextUtilObjects.cpp).

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/core/text/CompareMode.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}

namespace game {

/// One enumeration value with its description text.
template <class E>
struct EnumDescriptionEntry {
    /// The value.
    E value;
    /// Its description.
    std::string_view description;
};

/// Specialise for an enumeration to give its values descriptions:
/// `template <> struct EnumDescriptions<MyEnum> { static constexpr EnumDescriptionEntry<MyEnum> entries[] =
/// {...}; };`
template <class E>
struct EnumDescriptions;

/// Text operations shared across the game.
class TextUtil {
public:
    TextUtil() = delete;

    /// The record as one compact JSON object, members in the order the record's `to_json` writes them
    /// (its declaration order). Text that is not valid UTF-8 is replaced rather than failing.
    template <class Record>
    static std::string ToJsonText(const Record& record) {
        const nlohmann::ordered_json json = record;
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    /// n followed by its English ordinal suffix: "st", "nd" or "rd" by the last digit, "th" for the rest
    /// and for 11 to 13 ("21st", "12th", "113th"). For n of 0 or less, which has no ordinal, the error is
    /// logged and the plain number is returned; callers that want another text test n first.
    static std::string OrdinalSuffix(int n);

    /// MORE_THAN: a > b; LESS_THAN: a < b; any other mode: a = b. `a` is the measured value, `b` the target.
    static bool CompareByOperator(CompareMode mode, int a, int b);
    /// As the int form, for floats.
    static bool CompareByOperator(CompareMode mode, float a, float b);
    /// "<" for LESS_THAN, ">" for MORE_THAN, "=" otherwise; wrapped in "<color=" + colour + ">" ...
    /// "</color>" unless the colour is empty.
    static std::string FormatComparison(CompareMode mode, std::string_view colour);

    /// The description of an enumeration value from its EnumDescriptions table; empty when the value is
    /// not in it.
    template <class E>
    static std::string_view GetEnumDescription(E value) {
        for (const auto& entry : EnumDescriptions<E>::entries)
            if (entry.value == value) return entry.description;
        return {};
    }

    /// Local date and time as "MM/dd/yyyy HH:mm:ss".
    static std::string DateToText(std::chrono::system_clock::time_point time);
    /// Reads the DateToText form back; empty when the text is not in it.
    static std::optional<std::chrono::system_clock::time_point> ParseDateText(std::string_view text);

    /// The text with every character other than ASCII letters, digits, "_" and "." removed.
    static std::string SanitizeFileName(std::string_view text);
    /// The chart-file suffix of a difficulty: 3 "-hell", 2 "-hard", 0 "-easy", anything else "".
    static std::string DifficultySuffix(int difficulty);

    /// A cache path for a file downloaded from `url`, under `folder` in the persistent data folder, with
    /// the file's folder created: folder / host / the URL's path, where the last name carries a short hash
    /// of the whole URL (query included) so that two addresses never share one file. Unsafe characters
    /// are removed from every name. Empty text, with the reason logged, when the URL does not parse, when
    /// a name of the URL or the folder is "..", or when the folder cannot be created.
    static std::string EnsureFolderForFile(std::string_view url, std::string_view folder);

    // --- Scene objects ---

    /// Makes `child` a child of `parent` keeping its world position, then sets its local scale to
    /// (1, 1, 1). Nothing when either is missing.
    static void AttachWithUnitScale(engine::Transform* child, engine::Transform* parent);
    /// Destroys every child object of the object at the end of the frame; the object stays.
    static void DestroyAllChildren(engine::GameObject* object);
    /// Removes the object's first T component at once.
    template <class T>
    static void DestroyComponent(engine::GameObject* object) {
        if (!object) return;
        if (T* component = object->GetComponent<T>()) engine::DestroyImmediate(component);
    }
    /// Destroys, at the end of the frame, the object of every active and enabled T on the object
    /// and its active descendants (the object itself too when it carries one).
    template <class T>
    static void DestroyChildrenWithComponent(engine::GameObject* object) {
        if (!object) return;
        std::vector<engine::GameObject*> owners;
        for (T* component : object->GetComponentsInChildren<T>(false))
            if (component->isActiveAndEnabled()) owners.push_back(component->gameObject());
        DestroyOutermost(owners);
    }
    /// Removes every click listener of the button, those bound when its scene was built and those
    /// added since.
    static void ClearButtonListeners(engine::ui::Button* button);

private:
    // Destroys each object of the list whose ancestors are not in it (they take it with them).
    static void DestroyOutermost(const std::vector<engine::GameObject*>& objects);
};

} // namespace game
