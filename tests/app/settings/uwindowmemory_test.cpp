/*
 * Checks that a window's remembered state survives being written as JSON and read back, and that
 * cycle ticks convert to and from text. Decoding has two levels of failure: text that is not a
 * JSON object gives no memory at all, while a bad field inside an object costs only that field.
 * The tests need no files or window, since they pass text and values straight to the functions and
 * compare whole results.
 */
#include "app/settings/uwindowmemory.h"

#include <gtest/gtest.h>

#include <vector>

#include "qtprinters.h"

namespace {

// The name needs both JSON escaping and UTF-8 beyond the basic plane, so a lossy encoding shows up
// in the round trip.
TWindowMemory FullMemory() {
    TWindowMemory memory;
    memory.Name = QString::fromUtf8("Zoë \"Z\" 👩🏽‍🚀");
    memory.Birth = QDate(1990, 5, 17);
    memory.Period = 90;
    memory.Cycles = QStringLiteral("1010001");
    memory.Day = QDate(2024, 2, 29);
    memory.Tab = 2;
    memory.Compare = {true, QStringLiteral("Bo"), QDate(1, 1, 1), true};
    // The explicit length matters: the fifth byte is zero, and without the 6 the array would end
    // after four bytes.
    memory.Geometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6);
    return memory;
}

TEST(WindowMemory, ComesBackAsItWent) {
    const TWindowMemory memory = FullMemory();
    EXPECT_EQ(DecodeWindowMemory(EncodeWindowMemory(memory)), memory);
    EXPECT_EQ(DecodeWindowMemory(EncodeWindowMemory(TWindowMemory())), TWindowMemory());
}

// A damaged or foreign memory never puts the window where it could not go itself: each bad
// field falls back to its default and the rest is kept.
TEST(WindowMemory, BadFieldsFallBackOneByOne) {
    EXPECT_EQ(DecodeWindowMemory("[1,2]"), std::nullopt);
    EXPECT_EQ(DecodeWindowMemory("{\"name\":"), std::nullopt);
    EXPECT_EQ(DecodeWindowMemory(""), std::nullopt);

    struct TCase {
        const char* Json;
        TWindowMemory Expected;
    };
    TWindowMemory named;
    named.Name = QStringLiteral("Ann");
    // Changes a copy, so one case's expected value cannot leak into the next.
    const auto with = [&named](auto Change) {
        TWindowMemory memory = named;
        Change(memory);
        return memory;
    };
    const std::vector<TCase> cases = {
        {R"({"name":"Ann","period":9})", named},
        {R"({"name":"Ann","period":366})", named},
        {R"({"name":"Ann","period":365})", with([](TWindowMemory& m) { m.Period = 365; })},
        {R"({"name":"Ann","period":"90"})", named},
        {R"({"name":"Ann","cycles":"1012"})", named},
        {R"({"name":"Ann","cycles":"111111111111111111111111111111111"})", named},
        {R"({"name":"Ann","cycles":"0000000"})",
         with([](TWindowMemory& m) { m.Cycles = "0000000"; })},
        {R"({"name":"Ann","birth":"10000-01-01"})", named},
        {R"({"name":"Ann","birth":"2024-02-30"})", named},
        {R"({"name":"Ann","day":"0000-12-31"})", named},
        {R"({"name":"Ann","tab":-3})", named},
        {R"({"name":"Ann","geometry":"not base64!"})", named},
        {R"({"name":"Ann","compare":[true]})", named},
        {R"({"name":7,"compare":{"on":true,"birth":"x"}})",
         [] {
             // Starts from a blank memory, not from "Ann", because the name 7 is no string. Within
             // compare, the bad birth is dropped but "on" still counts.
             TWindowMemory m;
             m.Compare.On = true;
             return m;
         }()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Json);
        EXPECT_EQ(DecodeWindowMemory(c.Json), c.Expected);
    }
}

TEST(WindowMemory, CycleTicksAsText) {
    EXPECT_EQ(FlagsText({true, true, true, false, false, false, false}), "1110000");
    EXPECT_EQ(FlagsText({}), "");
    // Mixed ticks let a kept value be told from a cleared one: "01" clears the first, sets the
    // second and leaves the third on from here.
    const std::vector<bool> start{true, true, true, false, false, false, false};
    struct TCase {
        const char* Text;
        std::vector<bool> Flags;
    };
    const std::vector<TCase> cases = {
        {"0000001", {false, false, false, false, false, false, true}},
        // A shorter text leaves the rest as they were; extra characters count for nothing.
        {"01", {false, true, true, false, false, false, false}},
        {"", start},
        {"000000011", {false, false, false, false, false, false, false}},
        // Anything but "1" is no tick.
        {"x1?", {false, true, false, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FlagsOf(QString::fromLatin1(c.Text), start), c.Flags);
    }
}

}  // namespace
