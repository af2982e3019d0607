#pragma once
// The row view of a picker: icon, text and the lock, selection and in-use marks of the item it
// shows. Views are recycled, so a view knows only the index of its item in its picker.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterSelect;

/// One visible picker row.
class CharacterSelectCell : public engine::ui::RecyclingListCell {
public:
    ENGINE_COMPONENT(CharacterSelectCell)

    engine::Ref<CharacterSelect> BGSelect;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> gLock, gSelect, gInUse;
    /// The download button of an item that is not on the device yet (optional), its loading
    /// mark with the share done, and its caption (which says so when the last try failed).
    engine::Ref<engine::GameObject> downloadButton, downloadLoading;
    engine::Ref<engine::ui::Text> downloadProgress, downloadCaption;
    /// The item shown; -1 for none.
    int index = -1;

    /// Shows item `i` of `list`: icon, text and marks.
    void Show(CharacterSelect& list, int i);
    /// Sets the three marks.
    void UpdateStatus(bool isLock, bool isSelect, bool isInUse);
    /// The row's button: the picker's click on this item.
    void OnClick();
    /// Refreshes the marks from the picker.
    void RefreshCellView() override;
    /// The download button: queues the item's download (once, however often it is pressed).
    void OnClickDownloadButton();
    /// Shows or hides the download button and its loading mark for the item shown.
    void ShowDownload();

    void Update() override;
};

} // namespace game
