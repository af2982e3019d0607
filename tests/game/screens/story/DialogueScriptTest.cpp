/*
 * Runs a table of script texts through DialogueScript::Parse and compares the lines that come out
 * with the expected ones, field by field. Parse yields one of two forms: a JSON script carries
 * finished lines, while a plain one carries raw strings that ReadPlainLine splits one at a time.
 * Read hides that difference, so a single table covers both.
 */
#include "game/screens/story/DialogueScript.h"

#include <gtest/gtest.h>

using game::DialogueLine;
using game::DialogueScript;

namespace {

// The lines a reader steps through, as the dialogue box reads them.
std::vector<DialogueLine> Read(const DialogueScript& script) {
    std::vector<DialogueLine> out;
    // Finished JSON lines skip the plain splitter, so a colon inside a text such as "Yo: there"
    // cannot cut it.
    if (script.isJson) return script.jsonLines;
    for (const std::string& raw : script.lines) {
        // A fresh line for each raw string keeps fields of the previous one from carrying over.
        DialogueLine line;
        // A false result drops this string only and reading goes on: "ab" yields no line, yet the
        // lines around it still count.
        if (DialogueScript::ReadPlainLine(raw, script.hasExpression, line)) out.push_back(line);
    }
    return out;
}

TEST(DialogueScriptTest, ReadsBothFormsLineByLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<DialogueLine> lines;
    };
    // Whether plain lines hold an expression is settled for the script as a whole. ":rival:Go" has
    // no room for one, so ":hero:W: T" beside it keeps "W: T" as its text instead of giving "W" as
    // the expression.
    const Case cases[] = {
        {"json",
         R"({"dialogue":[{"portrait":"hero","expression":"smile","text":"Hi","boxState":"normal","sound":"s"},
                                 {"portrait":"rival","text":"Yo: there"}]})",
         {{"hero", "smile", "Hi", "normal", "s"}, {"rival", "", "Yo: there", "", ""}}},
        {"json without a dialogue member", R"({"lines":[{"text":"x"}]})", {}},
        {"json line without its text",
         R"({"dialogue":[{"portrait":"hero"}, 5]})",
         {{"hero", "", "", "", ""}, {"", "", "", "", ""}}},
        {"broken json", R"({"dialogue":[)", {}},
        {"plain with expressions",
         ":hero:W: T\n:rival:angry:Go: now\n",
         {{"hero", "W", " T", "", ""}, {"rival", "angry", "Go: now", "", ""}}},
        {"plain without expressions (one short line)",
         ":hero:W: T\n:rival:Go\n",
         {{"hero", "", "W: T", "", ""}, {"rival", "", "Go", "", ""}}},
        {"blank lines dropped, short lines skipped",
         "\n   \n:hero:Hello\nab\n",
         {{"hero", "", "Hello", "", ""}}},
        {"carriage return stays with the last field", ":hero:Hi\r\n", {{"hero", "", "Hi\r", "", ""}}},
        {"white space before the brace is plain",
         " {\"dialogue\":[]}",
         {{"{\"dialogue\"", "", "[]}", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DialogueLine> got = Read(DialogueScript::Parse(c.text));
        // Has to be fatal: the loop below indexes the expected lines by the size of the actual
        // ones.
        ASSERT_EQ(got.size(), c.lines.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].portrait, c.lines[i].portrait) << i;
            EXPECT_EQ(got[i].expression, c.lines[i].expression) << i;
            EXPECT_EQ(got[i].text, c.lines[i].text) << i;
            EXPECT_EQ(got[i].boxState, c.lines[i].boxState) << i;
            EXPECT_EQ(got[i].sound, c.lines[i].sound) << i;
        }
    }
}

} // namespace
