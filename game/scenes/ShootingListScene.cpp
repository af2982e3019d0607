/*
 * Builds the shooting free-play song list in code and registers the builder under its scene name.
 * The builder lays out a canvas with the song list, then loads the gun list once and passes it to
 * both the gun picker and the weapon panel. These two popups start inactive on a shared popup
 * layer and are opened by two buttons in the top right corner. The button actions outlive the
 * building functions, so they hold Ref handles by value and test them before each call.
 */
#include "game/scenes/ShootingListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/shooting/GunController.h"
#include "game/modes/shooting/GunsConfig.h"
#include "game/modes/shooting/SelectGunController.h"
#include "game/modes/shooting/ShottingGameController.h"
#include "game/modes/shooting/ShottingGameSongUI.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/RunServices.h"
#include "game/selection/WeaponProperty.h"
#include "game/selection/WeaponSelect.h"
#include "game/selection/WeaponSelectCell.h"
#include "game/selection/songs/SelectGameNoteDirection.h"

namespace game {

namespace {

// The free-play card; the gun plays the falling notes only, so the card has no note direction.
SongUI* BuildCard(engine::Transform* parent) {
    // The lambda alone decides the component type; the shared card builder handles the result as a
    // plain SongUI.
    SongUI* card = BuildModeSongCard(
        parent, [](engine::GameObject* go) -> SongUI* { return go->AddComponent<ShottingGameSongUI>(); });
    card->gameObject()->name = "ShootingSongCard";
    card->cellIdentifier = "ShootingSongCard";
    if (SelectGameNoteDirection* direction = card->selectGameNoteDirection.Get())
        engine::DestroyImmediate(direction->gameObject());
    // Each reference is emptied after its object is destroyed, so the card never points at a
    // removed part; a card that came without the part passes through unchanged.
    card->selectGameNoteDirection = {};
    if (engine::GameObject* options = card->songOption.Get()) engine::DestroyImmediate(options);
    card->songOption = {};
    return card;
}

constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
constexpr engine::Vec2 TOP_RIGHT{1.0f, 1.0f};
// Both popups place their parts by fixed offsets within this size. The weapon cells, for one, take
// a row 680 wide, which leaves 40 on either side, so a narrower panel needs new offsets.
constexpr engine::Vec2 PANEL_SIZE{760, 900};

// Makes a text button and attaches its action in one step. The action is moved into the listener,
// so whatever it captures must stay valid for as long as the button does; capture handles by
// value, not references to locals.
template <class F>
engine::ui::Button* Button(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, F action) {
    engine::ui::Button* button = MakeTextButton(parent, name, caption, anchor, size, offset);
    button->onClick.AddListener(std::move(action));
    return button;
}

// The gun picker: the gun on show, the steps through the list, and the ad that makes it current.
SelectGunController* BuildGunPicker(engine::Transform* layer, const GunsConfig& guns) {
    engine::GameObject* panel = MakePanel(layer, "GunPicker", PANEL_SIZE);
    auto* picker = panel->AddComponent<SelectGunController>();
    picker->gunsConfig = guns;
    // The listeners below copy this handle instead of the bare pointer, so a click after the
    // picker is gone does nothing.
    engine::Ref<SelectGunController> self(picker);
    engine::Transform* t = panel->transform();
    MakeLabel(t, "Title", "Choose your gun", {0.5f, 1.0f}, {640, 80}, {0, -70}, 44);
    engine::GameObject* models = engine::GameObject::Create("Models", t);
    PlaceRect(models, CENTRE, {240, 420}, {0, 60});
    picker->container = models;
    picker->guideText = MakeLabel(t, "Guide", "", CENTRE, {640, 60}, {0, -200}, 28);
    Button(t, "PrevGunButton", "<", CENTRE, {110, 110}, {-270, 60}, [self] {
        if (self) self->PrevGun();
    });
    Button(t, "NextGunButton", ">", CENTRE, {110, 110}, {270, 60}, [self] {
        if (self) self->NextGun();
    });
    // The picker receives the button's whole object, not the Button component.
    picker->btnSelectGun =
        Button(t, "SelectGunButton", "Watch ad to use", CENTRE, {380, 90}, {0, -300}, [self] {
            if (self) self->SelectGun();
        })->gameObject();
    Button(t, "CloseGunPickerButton", "Close", {0.5f, 0.0f}, {220, 80}, {0, 60}, [self] {
        if (self) self->Hide();
    });
    panel->SetActive(false);
    return picker;
}

// The body picture of a packaged gun and the weapon placement that comes with it.
struct WeaponLook {
    engine::gfx::Sprite picture;
    // Null when the gun did not load or its template has no WeaponProperty.
    const WeaponProperty* property = nullptr;
    // Keeps the template loaded while the look is in use: `property` points into it and must not
    // be used after this handle is released.
    std::shared_ptr<engine::res::Template> gun;
};

// Each part is looked up separately. Without a template the whole look is empty; with one, a
// missing controller, body picture or renderer leaves only the picture empty, and the property is
// still returned.
WeaponLook LookOf(const std::string& gunId) {
    WeaponLook look;
    look.gun =
        engine::res::Resources::Load<engine::res::Template>(ShottingGameController::GunResourcePath(gunId));
    if (!look.gun) return look;
    look.property = look.gun->GetComponent<WeaponProperty>();
    if (const GunController* controller = look.gun->GetComponent<GunController>())
        if (const engine::Transform* picture = controller->BodyPicture())
            if (const auto* sprite = picture->gameObject()->GetComponent<engine::gfx::SpriteRenderer>())
                look.picture = sprite->sprite;
    return look;
}

// The weapon model a cell stands for: the gun's body picture, with the gun's placement values,
// shown only in the preview. Canvas pixels per world unit of the gun's body.
constexpr float PREVIEW_PIXELS_PER_UNIT = 110.0f;

// Returns a model even when the gun has no picture or did not load, so every cell has one to hand
// over. It is created under the cell and left inactive.
engine::GameObject* BuildWeaponModel(engine::Transform* cell, const std::string& gunId) {
    const WeaponLook look = LookOf(gunId);
    engine::GameObject* model = engine::GameObject::Create(gunId, cell);
    engine::ui::RectTransform* rect = PlaceRect(model, {0.5f, 0.0f}, {110, 220});
    // With the pivot at the bottom centre, the resize below extends the model upwards and to both
    // sides while its foot stays in place.
    rect->SetPivot({0.5f, 0.0f});
    if (look.picture) {
        const engine::Vec2 size = look.picture.size();
        // A body of 1 by 2 units becomes 110 by 220 pixels, the same as the size set above for a
        // model without a picture.
        rect->SetSizeDelta({size.x * PREVIEW_PIXELS_PER_UNIT, size.y * PREVIEW_PIXELS_PER_UNIT});
        auto* image = model->AddComponent<engine::ui::Image>();
        image->sprite = look.picture;
        image->raycastTarget = false;
    }
    // Added in any case; a gun without placement values leaves the component at its defaults. The
    // values are taken over one by one because the look, and with it the template handle, ends
    // with this function.
    auto* weapon = model->AddComponent<WeaponProperty>();
    if (look.property) {
        weapon->scale = look.property->scale;
        weapon->offsetPosition = look.property->offsetPosition;
        weapon->offsetRotation = look.property->offsetRotation;
        weapon->offsetScale = look.property->offsetScale;
        weapon->description = look.property->description;
    }
    model->SetActive(false);
    return model;
}

// The weapon panel: the preview of the selected weapon with its name and price, a cell per gun
// (the first open for free, the others by ad; a price shows a coin button that buys nothing), and
// the buttons for the selected cell.
WeaponSelect* BuildWeaponPanel(engine::Transform* layer, const GunsConfig& guns) {
    engine::GameObject* panel = MakePanel(layer, "WeaponPanel", PANEL_SIZE);
    auto* weapons = panel->AddComponent<WeaponSelect>();
    engine::Ref<WeaponSelect> self(weapons);
    engine::Transform* t = panel->transform();
    MakeLabel(t, "Title", "Weapons", {0.5f, 1.0f}, {640, 80}, {0, -70}, 44);
    engine::GameObject* show = engine::GameObject::Create("WeaponShow", t);
    PlaceRect(show, CENTRE, {320, 270}, {0, 200});
    weapons->tWeaponShow = show;
    // This must be the scale the models are sized with, so the panel and the pictures agree on how
    // many pixels a unit takes.
    weapons->previewPixelsPerUnit = PREVIEW_PIXELS_PER_UNIT;
    weapons->tName = MakeLabel(t, "WeaponName", "", CENTRE, {640, 50}, {0, 35}, 36);
    weapons->tCoinNumber = MakeLabel(t, "WeaponPrice", "", CENTRE, {640, 40}, {0, -10}, 28);
    weapons->tCoinNumber->color = engine::Color{1.0f, 0.85f, 0.3f, 1.0f};
    weapons->tCoinNumber->gameObject()->SetActive(false);
    engine::GameObject* cells = engine::GameObject::Create("Cells", t);
    PlaceRect(cells, CENTRE, {680, 180}, {0, -130});
    weapons->tParentIcon = cells;
    // The first entry of the list is the free gun, so reordering the list changes which one is
    // free. The test is needed because front() on an empty list is undefined.
    if (!guns.entries.empty()) weapons->listDefault.push_back(guns.entries.front().gunID);
    // The row is shared out evenly, and the max keeps an empty list from dividing by zero. Four
    // guns give a step of 170, centres at -255, -85, 85 and 255, and cells 150 wide with gaps of
    // 20. More guns make narrower cells, not a longer row.
    const float step = 680.0f / static_cast<float>(std::max<std::size_t>(1, guns.entries.size()));
    for (std::size_t i = 0; i < guns.entries.size(); ++i) {
        const GunsConfig::Entry& entry = guns.entries[i];
        const float x = -340.0f + step * (static_cast<float>(i) + 0.5f);
        engine::ui::Button* button =
            MakeTextButton(cells->transform(), "Cell_" + entry.gunID, WeaponDisplayName(entry.gunID), CENTRE,
                           {step - 20, 160}, {x, 0}, 24);
        auto* cell = button->gameObject()->AddComponent<WeaponSelectCell>();
        // The cell is tied to its panel and its own hidden model before the price and the marks
        // are filled in.
        cell->Init(weapons, BuildWeaponModel(button->transform(), entry.gunID));
        cell->coin = entry.coin;
        cell->gLock =
            MakeLabel(button->transform(), "Lock", "Locked", {0.5f, 0.0f}, {step - 30, 36}, {0, 24}, 20)
                ->gameObject();
        cell->gInUse =
            MakeLabel(button->transform(), "InUse", "In use", {0.5f, 1.0f}, {step - 30, 36}, {0, -24}, 20)
                ->gameObject();
        cell->gSelect =
            MakeLabel(button->transform(), "Selected", "*", {1.0f, 1.0f}, {30, 30}, {-20, -20}, 24)
                ->gameObject();
        // Declared inside the loop, so each button's listener holds its own cell.
        engine::Ref<WeaponSelectCell> c(cell);
        button->onClick.AddListener([c] {
            if (c) c->OnClick();
        });
    }
    // The three action buttons have the same size and place, so no more than one should be active
    // at a time.
    weapons->gButtonUse = Button(t, "UseWeaponButton", "Use", CENTRE, {300, 90}, {0, -285}, [self] {
                              if (self) self->OnPreviewUse();
                          })->gameObject();
    weapons->gButtonUnlockAds =
        Button(t, "UnlockWeaponAdButton", "Unlock (ad)", CENTRE, {300, 90}, {0, -285}, [self] {
            if (self) self->OnPreviewUnlockWithAds();
        })->gameObject();
    weapons->gButtonUnlockCoin =
        Button(t, "UnlockWeaponCoinButton", "Buy", CENTRE, {300, 90}, {0, -285}, [self] {
            if (self) self->OnUnlockWithCoin();
        })->gameObject();
    // Has to follow all three assignments, since the pointers are used without a test. Hiding them
    // here leaves the shared place empty until one is switched on.
    for (auto* b :
         {weapons->gButtonUse.Get(), weapons->gButtonUnlockAds.Get(), weapons->gButtonUnlockCoin.Get()})
        b->SetActive(false);
    Button(t, "CloseWeaponPanelButton", "Close", {0.5f, 0.0f}, {220, 80}, {0, 60}, [self] {
        if (self) self->Close();
    });
    panel->SetActive(false);
    return weapons;
}

void BuildList(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    engine::GameObject* list = BuildModeSongList(root->transform(), "Shooting", "Shooting",
                                                 GameMode::FreePlayShottingGame, BuildCard);
    list->SetActive(true);
    const GunsConfig guns = GunsConfig::LoadPackaged();
    engine::Transform* layer = PopupLayer(root->transform());
    // The handles are made from the returned pointers so the two corner buttons can capture them
    // by value.
    engine::Ref<SelectGunController> picker(BuildGunPicker(layer, guns));
    engine::Ref<WeaponSelect> weapons(BuildWeaponPanel(layer, guns));
    Button(root->transform(), "GunButton", "Gun", TOP_RIGHT, {180, 80}, {-110, -65}, [picker] {
        if (picker) picker->Show();
    });
    Button(root->transform(), "WeaponsButton", "Weapons", TOP_RIGHT, {200, 70}, {-120, -185}, [weapons] {
        if (weapons) weapons->Open();
    });
    // The layer was created before the corner buttons; moving it to the end puts the popups after
    // them and the list in sibling order.
    layer->SetAsLastSibling();
    CommonPopup::AddToScene();
}

} // namespace

// Only hands the builder over; nothing is built by this call.
void RegisterShootingListScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME, BuildList);
}

} // namespace game
