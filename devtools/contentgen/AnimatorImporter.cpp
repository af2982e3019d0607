/*
 * Reads a JSON description of how a character's sprite frames become animation, and writes an
 * animation controller as JSON from it. Load passes a file's text to FromJson, which fills an
 * AnimatorImporter; CharacterControllerJson then asks that importer which frame each pose uses,
 * what it is called after mapping and how long each clip lasts. Names are searched by substring,
 * ignoring case, and the first match wins, so the order of keywords, mapping keys and frames
 * matters.
 */
#include "AnimatorImporter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace contentgen {

namespace {
using nlohmann::json;

std::string Lower(std::string s) {
    // tolower is undefined for a negative char, which a non-ASCII byte can be, so the lambda takes
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool Contains(const std::string& name, const std::string& part) {
    return Lower(name).find(Lower(part)) != std::string::npos;
}

// An absent key leaves the field at its default; a value that cannot be converted, null included,
// throws, and FromJson catches it.
template <class T>
void Read(const json& j, const char* key, T& field) {
    if (j.contains(key)) field = j.at(key).get<T>();
}

MappingKey ReadKey(const json& j) {
    MappingKey k;
    Read(j, "key", k.key);
    Read(j, "notKey", k.notKey);
    Read(j, "mappingKey", k.mappingKey);
    return k;
}

std::vector<MappingKey> ReadKeys(const json& j, const char* key) {
    std::vector<MappingKey> out;
    if (j.contains(key))
        for (const json& item : j.at(key)) out.push_back(ReadKey(item));
    return out;
}
} // namespace

// An empty key would be found in every name, so it matches nothing instead. With key "left" and
// notKey "miss", "Note Left" matches and "left miss" does not.
bool MappingKey::Matches(const std::string& name) const {
    if (key.empty() || !Contains(name, key)) return false;
    return notKey.empty() || !Contains(name, notKey);
}

std::optional<AnimatorImporter> AnimatorImporter::FromJson(const std::string& text, std::string* error) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // takes the same exit as an array or a number.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    AnimatorImporter a;
    try {
        Read(j, "gameOverTemplate", a.gameOverTemplate);
        Read(j, "noteTemplate", a.noteTemplate);
        Read(j, "noteLongTemplate", a.noteLongTemplate);
        Read(j, "tapAreaTemplate", a.tapAreaTemplate);
        Read(j, "splashSkinTemplate", a.splashSkinTemplate);
        Read(j, "characterKeywords", a.characterKeywords);
        a.mappingKeys = ReadKeys(j, "mappingKeys");
        a.animatorToCharacterJsonMapping = ReadKeys(j, "animatorToCharacterJsonMapping");
        Read(j, "idleStateName", a.idleStateName);
        // A null or other non-object here counts as no filter instead of failing the whole import.
        if (j.contains("idleXmlFilter") && j.at("idleXmlFilter").is_object())
            a.idleXmlFilter = ReadKey(j.at("idleXmlFilter"));
        Read(j, "isKeepOtherAnim", a.isKeepOtherAnim);
        Read(j, "isStripAnim", a.isStripAnim);
        Read(j, "stripAnimStartOffset", a.stripAnimStartOffset);
        Read(j, "stripAnimEndOffset", a.stripAnimEndOffset);
        Read(j, "isForceImport", a.isForceImport);
        Read(j, "isForceGameOver", a.isForceGameOver);
        Read(j, "isUseJsonCutAnim", a.isUseJsonCutAnim);
        Read(j, "animationType", a.animationType);
        Read(j, "isForceNoteLong", a.isForceNoteLong);
        Read(j, "isForceTapArea", a.isForceTapArea);
        Read(j, "isUseImage", a.isUseImage);
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    // CharacterControllerJson uses this name for the trigger that leads back to idle, so it cannot
    // be empty.
    if (a.idleStateName.empty()) {
        if (error) *error = "idleStateName is empty";
        return std::nullopt;
    }
    return a;
}

std::optional<AnimatorImporter> AnimatorImporter::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), error);
}

// A matching entry with an empty mappingKey is passed over and the search goes on; a frame nothing
// renames keeps its own name.
std::string AnimatorImporter::FrameName(const std::string& frame) const {
    for (const MappingKey& k : mappingKeys)
        if (k.Matches(frame) && !k.mappingKey.empty()) return k.mappingKey;
    return frame;
}

// A keyword must equal the direction, case aside, but need only be contained in a frame: "LEFT"
// serves "left" and finds "sing left 1". Empty means no keyword or no frame fits.
std::string AnimatorImporter::SingFrame(const std::vector<std::string>& frames,
                                        const std::string& direction) const {
    for (const std::string& keyword : characterKeywords) {
        if (Lower(keyword) != Lower(direction)) continue;
        for (const std::string& frame : frames)
            if (Contains(frame, keyword)) return frame;
    }
    return {};
}

std::string AnimatorImporter::IdleFrame(const std::vector<std::string>& frames) const {
    if (idleXmlFilter)
        for (const std::string& frame : frames)
            if (idleXmlFilter->Matches(frame)) return frame;
    return "idle";
}

// Offsets count frames at 24 per second, and a negative one cuts nothing. Offsets 2 and 1 take
// 3/24 = 0.125 s from a 0.5 s clip, leaving 0.375 s; a cut longer than the clip still leaves one
// frame.
float AnimatorImporter::ClipLength(float length) const {
    constexpr float FRAME = 1.0f / 24.0f;
    if (!isStripAnim) return length;
    const int cut = std::max(0, stripAnimStartOffset) + std::max(0, stripAnimEndOffset);
    return std::max(FRAME, length - static_cast<float>(cut) * FRAME);
}

// Unlike in FrameName, the first match decides even when its mappingKey is empty.
std::string AnimatorImporter::CharacterJsonField(const std::string& state) const {
    for (const MappingKey& k : animatorToCharacterJsonMapping)
        if (k.Matches(state)) return k.mappingKey;
    return {};
}

std::string CharacterControllerJson(const std::string& atlas, const std::vector<std::string>& frames,
                                    const AnimatorImporter& importer) {
    const char* const LANES[] = {"left", "down", "up", "right"};
    json params = json::array(), clips = json::array(), states = json::array(), transitions = json::array();
    // Each clip holds one sprite key at time 0, a still pose whose length sets when an afterEnd
    // transition is due. Its state shares its name, which the transitions refer to.
    auto clip = [&](const std::string& name, const std::string& frame, float length, bool loop) {
        clips.push_back(
            {{"name", name},
             {"length", importer.ClipLength(length)},
             {"loop", loop},
             {"tracks",
              json::array({{{"path", ""},
                            {"property", "sprite"},
                            {"keys", json::array({{{"time", 0}, {"value", atlas + "#" + frame}}})}}})}});
        states.push_back({{"name", name}, {"clip", name}});
    };
    auto trigger = [&](const std::string& name) { params.push_back({{"name", name}, {"type", "trigger"}}); };
    auto floatParam = [&](const std::string& name) {
        params.push_back({{"name", name}, {"type", "float"}, {"default", 1}});
    };
    auto onTrigger = [&](const std::string& parameter, const std::string& to) {
        transitions.push_back({{"anyState", true},
                               {"to", to},
                               {"canTransitionToSelf", true},
                               {"conditions", json::array({{{"parameter", parameter}, {"mode", "if"}}})}});
    };
    auto afterEnd = [&](const std::string& from, const std::string& to) {
        transitions.push_back({{"from", from}, {"to", to}, {"exitTime", 1}});
    };
    const std::string idleFrame = importer.FrameName(importer.IdleFrame(frames));
    clip("idle_stop", idleFrame, 0.5f, true);
    if (importer.isKeepOtherAnim) {
        for (const char* dance : {"danceLeft", "danceRight"}) {
            clip(dance, importer.FrameName(dance), 0.5f, false);
            afterEnd(dance, "idle_stop");
        }
    }
    trigger(importer.idleStateName);
    onTrigger(importer.idleStateName, "idle_stop");
    floatParam("IdleSpeed");
    for (int lane = 0; lane < 4; ++lane) {
        const std::string n = std::to_string(lane);
        // A lane no keyword names sings in the idle pose.
        std::string frame = importer.SingFrame(frames, LANES[lane]);
        // idleFrame has already been through FrameName; mapping it again could rename it twice.
        frame = frame.empty() ? idleFrame : importer.FrameName(frame);
        clip("sing" + n, frame, 0.4f, false);
        // The held pose loops and has no afterEnd, so it stays until a trigger such as SingLongEnd
        // leads elsewhere.
        clip("singLong" + n, frame, 0.25f, true);
        // MissNote is declared even with isKeepOtherAnim off, when no transition uses it, so the
        // parameter list is the same either way.
        for (const char* t : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) trigger(t + n);
        floatParam("SingLongSpeed" + n);
        onTrigger("Sing" + n, "sing" + n);
        onTrigger("SingLongStart" + n, "singLong" + n);
        onTrigger("SingLongEnd" + n, "idle_stop");
        afterEnd("sing" + n, "idle_stop");
        if (importer.isKeepOtherAnim) {
            clip("miss" + n, importer.FrameName("miss"), 0.5f, false);
            onTrigger("MissNote" + n, "miss" + n);
            afterEnd("miss" + n, "idle_stop");
        }
    }
    const json controller = {{"name", atlas},    {"parameters", params},        {"clips", clips},
                             {"states", states}, {"defaultState", "idle_stop"}, {"transitions", transitions}};
    return controller.dump(2) + "\n";
}

} // namespace contentgen
