#pragma once
// The story map: one node per week with its icon, name, lock and clear marks, joined by lines
// that follow which weeks a week leads to. Touching a node selects that week on the week panel.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/LinePathUI.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class ScrollView;
class Text;
} // namespace engine::ui

namespace game {

/// The colours of a line: an open week, a closed one.
inline constexpr engine::Color WEEK_LINE_OPEN{0, 200.0f / 255.0f, 1, 1};
inline constexpr engine::Color WEEK_LINE_CLOSED{0.5f, 0.5f, 0.5f, 1};

/// One week node.
class WeekProgressionItem : public engine::Component {
public:
    ENGINE_COMPONENT(WeekProgressionItem)

    /// Lines a node can draw (line 0 for a week that directly follows).
    static constexpr int LINE_COUNT = 3;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ui::Image> weekIcon;
    engine::Ref<engine::ui::Text> weekName;
    engine::Ref<engine::ui::Image> lockIcon, clearIcon;
    int week = 0;
    std::string weekId;
    engine::Ref<engine::GameObject> border;
    /// Anchor 0: the node's centre; anchor i: the start of its i-th line (node space).
    std::vector<engine::Vec2> points;
    /// Line i of the node, drawn on its own path object (set with the node).
    std::vector<engine::Ref<LinePathUI>> linePaths;
    bool isSelected = false;
    /// Where DrawLine drew towards each next week id.
    std::map<std::string, int> lineOfNextWeek;

    void SetInfo(int weekNumber, const std::string& id, const std::string& icon, const std::string& name,
                 bool unlocked, bool cleared);
    void SetWeekSelected(bool selected);
    void SetScale(float scale);
    /// Draws line `index` to `next`; false (nothing drawn) for an index past the lines or without
    /// a path.
    bool DrawLine(WeekProgressionItem& next, int index);
    /// Recolours a drawn line.
    void ColorLine(int index, engine::Color color);
    /// Shows the lines only while selected.
    void ShowLines(bool value);
    engine::Vec2 Position() const;
};

/// The story map (one per scene).
class WeekProgressionUI : public engine::Component {
public:
    ENGINE_COMPONENT(WeekProgressionUI)

    static inline engine::Ref<WeekProgressionUI> ins;

    /// Makes a node under the container.
    std::function<WeekProgressionItem*(engine::Transform* parent, int index)> makeItem;
    engine::Ref<engine::GameObject> weekContainer;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    bool isLoaded = false;
    std::vector<engine::Ref<WeekProgressionItem>> weekItems;

    void LoadWeekProgression();
    void UpdateState();
    void ScrollToWeek(int week, float seconds);
    void ScrollToCurrent(float seconds);
    void DrawConnections();
    void PlayAnimUnlockNextWeek();
    void PlayAnimClearWeek(int week);
    /// min(week / GetMaxWeek(), 1); 0 when there is no week past 0.
    static float ScrollFraction(int week, int maxWeek);
    WeekProgressionItem* ItemOfWeek(int week) const;
    WeekProgressionItem* ItemOfWeekId(const std::string& id) const;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetStates(int selectedWeek);
    /// Moves the map to a horizontal fraction, at once for 0 seconds.
    void MoveTo(float fraction, float seconds);
    std::string ScrollTweenId() const;
    /// The end of the unlock animation: the scales and the opened lines.
    void FinishUnlockNextWeek(int currentWeek);
};

} // namespace game
