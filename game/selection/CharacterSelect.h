#pragma once
// The picker behind every cosmetic choice: characters per role, note skins, stage backgrounds,
// song music, health bars, touch effects and combo texts. A picker keeps its items as data
// (PickerItem) and shows them in a recycling list; a click shows an item's details and buttons and
// previews it; Use stores its id under the select id + "InUseCharacter"; unlocks are the ints
// under the select id + "UnlockCharacter" + the item id. Subclasses build the items and change the
// preview.
//
// Index: fields - opening and closing - refresh - click, show and preview - use and unlocks -
// recycling-list rows.
//
// Unlocks are guarded: a purchase is charged only for a locked item with a price, the balance is
// read again when the charge is made, and charge and unlock are saved together; a second press
// while a rewarded ad is open is ignored.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListDataSource.h"
#include "engine/ui/Text.h"
#include "game/selection/PickerItem.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class CharacterSelectCell;
class CharacterVoiceButton;
class TabHeader;

/// One picker list.
class CharacterSelect : public engine::Component, public engine::ui::IRecyclingListDataSource {
public:
    ENGINE_COMPONENT(CharacterSelect)

    static constexpr const char* NOT_ENOUGH_COIN = "Not enough coin!";
    static constexpr const char* NO_ADS = "No ads or network is not available, please try again later";
    static constexpr const char* EVENT_UNAVAILABLE =
        "This event is not available now, please try again later!";

    // --- Fields ---
    std::string selectId;
    /// Packaged folder of one preview template per item id.
    std::string prefabFolder = "chars";
    bool isResetPosition = true;
    /// Preview templates are loaded in the background.
    bool isLoadAsync = true;
    float customScale = 1.0f;
    /// Items unlocked from the first opening on; the first is the fallback in-use id of UseCell.
    std::vector<std::string> listSpriteDefault;
    /// The items, in list order.
    std::vector<PickerItem> cells;
    /// Row height in canvas units.
    float rowHeight = 120.0f;

    engine::Ref<engine::ui::RecyclingList> scroller;
    /// The row template.
    engine::Ref<CharacterSelectCell> cellView;
    /// Parent of the preview object (a world object).
    engine::Ref<engine::GameObject> tCharacterShow;
    engine::Ref<engine::GameObject> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin, gButtonVoice;
    /// The ads button's caption and its "InUse" child.
    engine::Ref<engine::ui::Text> tAdsButtonText;
    engine::Ref<engine::GameObject> gAdsButtonInUse;
    engine::Ref<engine::ui::Text> tCoinNumber, tName, tDescription, guideText;
    engine::Ref<CharacterVoiceButton> voiceButton;
    /// Hidden while the picker is open.
    std::vector<engine::Ref<engine::GameObject>> listDisable;
    /// The tab of this picker, lit while it is open; or none.
    engine::Ref<TabHeader> tabCharacter;

    /// Index of the item whose show routine ran last; -1 for none.
    int lastCellSelected = -1;
    /// Index of the item whose details are shown; -1 for none.
    int currentCell = -1;
    bool isInitialized = false;
    /// Raised by UseCell when the stored id changes.
    std::function<void()> onCharacterChange;
    /// Shown by Open(action) only: a picker opened on the way to something runs it from here.
    engine::Ref<engine::GameObject> nextButton;
    /// What the next button runs; kept from the last Open(action).
    std::function<void()> onNext;

    // --- Opening and closing ---
    /// Shows the picker (building it the first time).
    void Open();
    /// Opens the picker with its next button shown; the button runs `action` (the one remembered
    /// from before when `action` is empty).
    void Open(std::function<void()> action);
    /// The next button: runs the remembered action.
    void OnNextClick();
    /// Hides it, offers an interstitial and shows listDisable again.
    void Close();

    // --- Refresh ---
    /// Refreshes every item's marks and the rows in view.
    virtual void UpdateState();
    /// Refreshes one item's marks (and its row when in view).
    virtual void UpdateStateCell(int index);
    /// The stored in-use id (the first item's id when none is stored).
    std::string InUseId() const;
    /// Deletes the in-use key and refreshes.
    void Reset();

    // --- Click, show and preview ---
    /// Shows the item's details and preview.
    virtual void OnCellClick(int index);
    /// Clicks and uses the current item when there is one.
    void OnSelectLastCell();
    /// The preview object on screen, or null.
    engine::GameObject* PreviewObject() const;

    // --- Use and unlocks ---
    /// The Use button.
    void OnPreviewUse();
    /// Stores the item as the one in use.
    virtual void UseCell(int index);
    /// The coin button.
    void OnUnlockWithCoin();
    /// The ads button: the event scene for an event item, else a rewarded ad.
    void OnPreviewUnlockWithAds();
    /// True while a rewarded ad of this picker is open.
    bool IsAdPending() const { return adPending_; }

    // --- Recycling-list rows ---
    int GetNumberOfCells(engine::ui::RecyclingList& list) override;
    float GetCellViewSize(engine::ui::RecyclingList& list, int dataIndex) override;
    engine::ui::RecyclingListCell* GetCellView(engine::ui::RecyclingList& list, int dataIndex,
                                               int cellIndex) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Builds the items (subclasses) and marks the defaults, refreshes, clicks the in-use item.
    virtual void InitList();
    /// The base steps of InitList once the items exist.
    void InitListSteps();
    /// Starts InitList's routine when the items take frames to build; the base builds at once.
    virtual engine::Routine InitListRoutine();
    /// Details, buttons and preview of an item.
    virtual engine::Routine ShowCellRoutine(int index);
    /// Creates the item's preview object under tCharacterShow into `out`.
    virtual engine::Routine LoadPreviewObject(int index, engine::Ref<engine::GameObject>& out);
    virtual void OnPreviewCreated(engine::GameObject*) {}
    /// Writes the unlock of the current item, uses it and reports it.
    virtual void UnlockCurrentCell();

    /// Steps 1-7 of the show routine: current item, marks, buttons, texts.
    void ShowDetails(int index, bool adsWhateverTheFlag = false);
    /// The buttons for an item.
    void SetButtons(const PickerItem& item, bool adsWhateverTheFlag = false);
    /// The preview of the base show routine: load, fit, animate.
    engine::Routine PreviewRoutine(int index);
    /// Copies a template under tCharacterShow, placed as isResetPosition says.
    engine::GameObject* InstantiatePreview(const engine::res::Template& templ);
    /// Destroys the preview and stops the show routine.
    void StopPreview();
    /// True when the item id is unlocked in this list.
    bool IsUnlocked(const std::string& id) const;
    /// The translated text.
    static std::string Translate(const char* english);
    /// Sends the design event with value 1.
    static void LogDesign(const std::string& name);

    engine::RoutineHandle cellRoutine_{};

private:
    engine::Routine ReshowRoutine();
    engine::Routine BuildRoutine();
    engine::RoutineHandle buildRoutine_{};
    bool adPending_ = false;
};

} // namespace game
