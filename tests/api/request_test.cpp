// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/number_reader.hpp"
#include "api/respond.hpp"
#include "api/tools.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brevant::api {
namespace {

using nlohmann::json;

// Tests the request layer from single number texts up to whole JSON documents. respond takes
// parsed JSON and returns a Response with an error, a result or code, plus any repairs;
// respondText does the same from text to text, and toJson gives the wire form. The tests hold to
// message ids, keys and arguments more than to wording, and compare responses with each other
// where two requests must mean the same. The last part walks the tool table itself, so a newly
// added tool is checked without a new test.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// The number texts

struct NumberCase {
    // Becomes the test's name suffix, so it must be unique in its suite and made of letters,
    // digits and underscores.
    const char* name;
    std::string text;
    // The same text can be good in one form and refused in the other: "9.6" is a Quantity but not
    // a Whole.
    NumberForm form;
    std::optional<double> value; // nothing: refused
};

class NumberTexts : public testing::TestWithParam<NumberCase> { };

TEST_P(NumberTexts, ReadAsAFieldWouldHaveTakenThem)
{
    const NumberCase& c = GetParam();
    const std::optional<double> read = readNumberText(c.text, c.form);
    // Stops the test if only one side has a value, so the dereference below is reached with both
    // present. A refused text ends here with both empty.
    ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (c.value) {
        // Equal infinities also pass this comparison, which the rows with 400 digits need.
        EXPECT_DOUBLE_EQ(*read, *c.value);
    }
}

// About 1e400, beyond the largest double of about 1.8e308. The reader must return infinity for it
// rather than refuse it, so that too large a number is still a number.
const std::string FourHundredDigits(400, '9');

// A Quantity is digits with at most one decimal mark, point or comma, and at least one digit: ".5"
// and "5." pass, a lone "." does not. A Whole is digits alone. Both refuse signs, blanks,
// exponents and hex, and both read "010" as ten, not as octal eight.
INSTANTIATE_TEST_SUITE_P(Rows, NumberTexts,
    testing::Values(NumberCase {"QuantityPoint", "9.6", NumberForm::Quantity, 9.6},
        NumberCase {"QuantityComma", "9,6", NumberForm::Quantity, 9.6},
        NumberCase {"QuantityLoneComma", ",", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityLonePoint", ".", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityTwoPoints", "1.2.3", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityCommaAndPoint", "1,2.3", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityLeadingPoint", ".5", NumberForm::Quantity, 0.5},
        NumberCase {"QuantityTrailingPoint", "5.", NumberForm::Quantity, 5},
        NumberCase {"QuantityLeadingZero", "010", NumberForm::Quantity, 10},
        NumberCase {"QuantityHex", "0x10", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityMinus", "-3", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityPlus", "+3", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityEmpty", "", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityLeadingBlank", " 5", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityTrailingBlank", "5 ", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityExponent", "1e3", NumberForm::Quantity, std::nullopt},
        NumberCase {"QuantityFourHundredDigits", FourHundredDigits, NumberForm::Quantity, Infinity},
        NumberCase {"WholeDigits", "9600", NumberForm::Whole, 9600},
        NumberCase {"WholeLeadingZeroIsDecimal", "010", NumberForm::Whole, 10},
        NumberCase {"WholeHex", "0x10", NumberForm::Whole, std::nullopt},
        NumberCase {"WholePoint", "9.6", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeComma", "9,6", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeTrailingPoint", "5.", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeMinus", "-3", NumberForm::Whole, std::nullopt},
        NumberCase {"WholePlus", "+3", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeEmpty", "", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeLeadingBlank", " 5", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeTrailingBlank", "5 ", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeExponent", "1e3", NumberForm::Whole, std::nullopt},
        NumberCase {"WholeFourHundredDigits", FourHundredDigits, NumberForm::Whole, Infinity}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The requests

Response respondTo(const char* request) { return respond(json::parse(request)); }

// Returns the keys as a set, so a comparison fails on a key too many as well as on one missing,
// whatever their order.
std::set<std::string> keysOf(const json& object)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

struct RefusalCase {
    const char* name;
    // Goes through json::parse, so it must be well-formed JSON; texts that are not are tested
    // through respondText further down.
    const char* request; // the request's JSON text
    FailureKind kind;
    const char* option; // "" for none
    // The id identifies the refusal; the wording of the message is left free.
    const char* id;
};

class Refusals : public testing::TestWithParam<RefusalCase> { };

TEST_P(Refusals, NameTheirKeyAndMessage)
{
    const RefusalCase& c = GetParam();
    const Response r = respondTo(c.request);
    // Must hold before r.error is dereferenced. On failure the whole response is printed, which
    // shows what the request was answered with instead.
    ASSERT_TRUE(r.error) << toJson(r).dump();
    // An error excludes both a result and code; a partly filled response would be wrong.
    EXPECT_FALSE(r.result);
    EXPECT_FALSE(r.code);
    EXPECT_EQ(r.error->kind, c.kind);
    EXPECT_EQ(r.error->option, c.option);
    EXPECT_EQ(r.error->message.id, c.id);
    EXPECT_FALSE(r.error->message.text.empty());
}

constexpr auto Usage = FailureKind::Usage;
constexpr auto NoCode = FailureKind::NoCode;

// The rows go from the body to the tool, the keys, the values and the code form. JSON types are
// not converted into one another: true is no number, 1 is no flag and "true" is no flag either. A
// negative number is "not-a-number" even where a whole one is wanted, while 3.5 there is
// "not-whole". The last two rows are NoCode, not Usage: the request is well formed, but no setting
// can be written as code, as with 10000000 baud asked of a 1 MHz oscillator.
INSTANTIATE_TEST_SUITE_P(Rows, Refusals,
    testing::Values(RefusalCase {"UnknownTool", R"({"tool": "uart"})", Usage, "tool", "unknown-tool"},
        RefusalCase {"NoTool", R"({"osc": 20})", Usage, "tool", "no-tool"},
        RefusalCase {"ToolNotAText", R"({"tool": 5})", Usage, "tool", "no-tool"},
        RefusalCase {"BodyAnArray", R"(["usart"])", Usage, "", "not-an-object"},
        RefusalCase {"BodyAText", R"("usart")", Usage, "", "not-an-object"},
        RefusalCase {
            "UnknownKey", R"({"tool": "usart", "oscillator": 20})", Usage, "oscillator", "unknown-option"},
        RefusalCase {"KeyOfAnotherTool", R"({"tool": "usart", "duty": 50})", Usage, "duty", "unknown-option"},
        RefusalCase {"NumberGivenAFlag", R"({"tool": "usart", "osc": true})", Usage, "osc", "not-a-number"},
        RefusalCase {
            "NumberGivenAnArray", R"({"tool": "usart", "baud": [9600]})", Usage, "baud", "not-a-number"},
        RefusalCase {
            "NumberGivenABadText", R"({"tool": "usart", "osc": "20 MHz"})", Usage, "osc", "not-a-number"},
        RefusalCase {"NumberNegative", R"({"tool": "usart", "osc": -20})", Usage, "osc", "not-a-number"},
        RefusalCase {
            "NumberNull", R"({"tool": "adc", "impedance": null})", Usage, "impedance", "not-a-number"},
        RefusalCase {
            "WholeFractional", R"({"tool": "timer", "preload": 3.5})", Usage, "preload", "not-whole"},
        RefusalCase {
            "WholeFractionalText", R"({"tool": "timer", "preload": "3.5"})", Usage, "preload", "not-whole"},
        RefusalCase {"WholeNegative", R"({"tool": "timer", "reload": -1})", Usage, "reload", "not-a-number"},
        RefusalCase {"FlagGivenAText", R"({"tool": "usart", "kbaud": "true"})", Usage, "kbaud", "not-a-flag"},
        RefusalCase {"FlagGivenANumber", R"({"tool": "adc", "ohm": 1})", Usage, "ohm", "not-a-flag"},
        RefusalCase {"ChoiceGivenAFlag", R"({"tool": "timer", "bits": true})", Usage, "bits", "not-a-choice"},
        RefusalCase {
            "ChoiceOutOfRange", R"({"tool": "timer", "prescaler": 3})", Usage, "prescaler", "not-a-choice"},
        RefusalCase {
            "ChoiceUnknownWord", R"({"tool": "serin2", "parity": "mark"})", Usage, "parity", "not-a-choice"},
        RefusalCase {
            "ChoiceStepAboveFifteen", R"({"tool": "cvref", "step": 16})", Usage, "step", "not-a-choice"},
        RefusalCase {"TextGivenANumber", R"({"tool": "cyrillic", "text": 5})", Usage, "text", "not-a-text"},
        RefusalCase {
            "DeviceGivenANumber", R"({"tool": "usart", "device": 877})", Usage, "device", "not-a-text"},
        RefusalCase {"CodeGivenAFlag", R"({"tool": "usart", "code": true})", Usage, "code", "not-a-text"},
        RefusalCase {
            "UnknownDevice", R"({"tool": "usart", "device": "16F877Q"})", Usage, "device", "unknown-device"},
        RefusalCase {
            "CodeFormTheToolLacks", R"({"tool": "pwm", "code": "basic"})", Usage, "code", "no-code-form"},
        RefusalCase {
            "CodeOfAToolWithoutCode", R"({"tool": "devices", "code": "c"})", Usage, "code", "no-code-form"},
        RefusalCase {"MissingRequiredNumber", R"({"tool": "baud-table"})", Usage, "osc", "missing"},
        RefusalCase {"MissingRequiredText", R"({"tool": "cyrillic"})", Usage, "text", "missing"},
        RefusalCase {"PwmCodeNoPrescalerReaches", R"({"tool": "pwm", "osc": 4, "hz": 1, "code": "c"})",
            NoCode, "code", "no-prescaler"},
        RefusalCase {"EusartCodeNoModePossible",
            R"({"tool": "eusart", "osc": 1, "baud": 10000000, "code": "c", "device": "18f4520"})", NoCode,
            "code", "no-mode"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Requests, UnknownDeviceNamesTheNearestOnes)
{
    const Response r = respondTo(R"({"tool": "usart", "device": "16F877Q"})");
    ASSERT_TRUE(r.error);
    const Message& m = r.error->message;
    // Both arguments are indexed below, so the count is asserted first.
    ASSERT_EQ(m.args.size(), 2u);
    EXPECT_EQ(m.args[0], "16F877Q");
    // The nearest names come as one text that may list several, so the test looks for the expected
    // one inside it.
    EXPECT_NE(m.args[1].find("PIC16F877A"), std::string::npos) << m.args[1];
    // The suggestions must stand in the readable text exactly as in the argument, so the two
    // cannot drift apart.
    EXPECT_NE(m.text.find(m.args[1]), std::string::npos) << m.text;
}

// A repair is no error: the request is answered with the corrected value, and the change is
// reported beside the answer.
TEST(Requests, RepairsCarryTheirIdAndArguments)
{
    const Response r = respondTo(R"({"tool": "usart", "osc": 80, "baud": 9600})");
    ASSERT_TRUE(r.result) << toJson(r).dump();
    ASSERT_EQ(r.repairs.size(), 1u);
    EXPECT_EQ(r.repairs[0].id, "oscillator-limited");
    // Arguments are texts even when they stand for numbers. A limited oscillator reports just the
    // limit, a replaced one below reports the old value and the new.
    EXPECT_EQ(r.repairs[0].args, std::vector<std::string> {"64"});
    EXPECT_EQ(r.repairs[0].text, "oscillator limited to 64 MHz");
    // The result is the one of the oscillator it was limited to.
    EXPECT_EQ(
        toJson(r)["result"], toJson(respondTo(R"({"tool": "usart", "osc": 64, "baud": 9600})"))["result"]);

    // Asks for code instead of a result, to show that repairs accompany both kinds of answer.
    const Response code = respondTo(R"({"tool": "usart", "osc": 0, "baud": 9600, "code": "c"})");
    ASSERT_TRUE(code.code) << toJson(code).dump();
    ASSERT_EQ(code.repairs.size(), 1u);
    EXPECT_EQ(code.repairs[0].id, "oscillator-replaced");
    EXPECT_EQ(code.repairs[0].args, (std::vector<std::string> {"0", "1"}));
}

// The refused value is echoed in the message, so the number 3.5 and the text "3.5" must be spelled
// alike there for the two documents to be equal.
TEST(Requests, RefusalsAreTheSameWhetherANumberIsJsonOrText)
{
    EXPECT_EQ(toJson(respondTo(R"({"tool": "timer", "preload": 3.5})")),
        toJson(respondTo(R"({"tool": "timer", "preload": "3.5"})")));
}

// The two requests of a case differ just in whether numbers are written as JSON numbers or as
// texts.
struct SameValueCase {
    const char* name;
    const char* asNumbers;
    const char* asTexts;
};

class SameValue : public testing::TestWithParam<SameValueCase> { };

TEST_P(SameValue, GivesTheSameResponseAsNumberOrText)
{
    const SameValueCase& c = GetParam();
    const json numbers = toJson(respondTo(c.asNumbers));
    // Without this check, two identical refusals would pass the comparison below.
    EXPECT_FALSE(numbers.contains("error")) << numbers.dump();
    EXPECT_EQ(numbers, toJson(respondTo(c.asTexts)));
}

// The first row covers the list of repairs as well, since the whole response is compared. In the
// last row "1,5" with a comma must equal the number 1.5, and baud is given as a text on both
// sides.
INSTANTIATE_TEST_SUITE_P(Rows, SameValue,
    testing::Values(SameValueCase {"UsartWithARepair", R"({"tool": "usart", "osc": 80, "baud": 9600})",
                        R"({"tool": "usart", "osc": "80", "baud": "9600"})"},
        SameValueCase {"UsartCode", R"({"tool": "usart", "osc": 20, "baud": 19200, "code": "c"})",
            R"({"tool": "usart", "osc": "20", "baud": "19200", "code": "c"})"},
        SameValueCase {"PwmFractions", R"({"tool": "pwm", "osc": 20, "khz": 2.5, "duty": 33.5})",
            R"({"tool": "pwm", "osc": "20", "khz": "2.5", "duty": "33.5"})"},
        SameValueCase {"TimerWholeAndChoice", R"({"tool": "timer", "preload": 100, "prescaler": 8})",
            R"({"tool": "timer", "preload": "100", "prescaler": "8"})"},
        SameValueCase {"CrystalsError", R"({"tool": "crystals", "baud": "9600", "max_error": 1.5})",
            R"({"tool": "crystals", "baud": "9600", "max_error": "1,5"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Requests, EchoedArgumentsAreCut)
{
    const std::string longName(500, 'x');
    // The nested braces build a JSON object, because each inner pair begins with a string.
    const Response r = respond({{"tool", "usart"}, {"device", longName}});
    ASSERT_TRUE(r.error);
    ASSERT_FALSE(r.error->message.args.empty());
    const std::string& echo = r.error->message.args[0];
    // Leaves room for the 60 kept characters and a short mark of the cut.
    EXPECT_LT(echo.size(), 70u);
    // rfind with position 0 tests for a prefix: it gives 0 just when the text begins with the
    // wanted string.
    EXPECT_EQ(echo.rfind(std::string(60, 'x'), 0), 0u) << echo;
    // The complete message stays short too, although it holds the echo and other text around it.
    EXPECT_LT(r.error->message.text.size(), 300u);

    // Cut between characters, never inside one.
    std::string cyrillic;
    for (int i = 0; i < 100; ++i)
        cyrillic += "\xD0\x96"; // Ж
    // The limit counts characters, not bytes: 60 characters of two bytes each are the first 120
    // bytes, followed by the dots.
    EXPECT_EQ(echoed(cyrillic).rfind(cyrillic.substr(0, 120) + "...", 0), 0u);
    // A text within the limit comes back unchanged, without dots.
    EXPECT_EQ(echoed("16F877Q"), "16F877Q");
}

// A value nested this deep would overflow the stack of any recursive walk.
std::string nested(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// Tries the nesting once as the value of a key and once as the whole body, each with 100000
// brackets.
TEST(Requests, DeepNestingIsRefusedWithoutFollowingIt)
{
    for (const std::string& text : {R"({"tool": "usart", "osc": )" + nested(100000) + "}", nested(100000)}) {
        const json wire = json::parse(respondText(text));
        // Prints the first 40 characters of the request, since the whole text is about 200000
        // long.
        ASSERT_TRUE(wire.contains("error")) << text.substr(0, 40);
        EXPECT_EQ(wire["error"]["kind"], "usage");
        EXPECT_EQ(wire["error"]["id"], "too-deep");
        // Even with the nesting under "osc" no option is named: the refusal concerns the document
        // as a whole.
        EXPECT_TRUE(wire["error"]["option"].is_null());
    }
    // A little nesting is an ordinary wrong value.
    const json shallow = json::parse(respondText(R"({"tool": "usart", "osc": )" + nested(8) + "}"));
    // Eight levels pass the depth check and reach the ordinary check of the value, where an array
    // is not a number.
    EXPECT_EQ(shallow["error"]["id"], "not-a-number");
}

// The bad byte can arrive this way only in a json value built in code, since parsing a text with
// it fails. By default nlohmann's dump throws on such bytes, so echoing the value needs its own
// handling of them.
TEST(Requests, AValueHoldingATextThatIsNotUtf8IsEchoedWithoutFault)
{
    const Response r = respond({{"tool", "usart"}, {"osc", {{"mhz", "20\xFF"}}}});
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->message.id, "not-a-number");
    // The byte FF comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD. at()
    // throws if the second argument is absent, which fails the test cleanly.
    EXPECT_EQ(r.error->message.args.at(1), "{\"mhz\":\"20\xEF\xBF\xBD\"}");
}

// respondText must answer malformed input with an error document instead of letting the parser's
// exception out. The texts cover an empty body, an unclosed object, a bare word, a trailing comma
// and text after the end.
TEST(RequestText, NotJsonIsAUsageError)
{
    // Bytes that are not UTF-8 in a text are not JSON either.
    for (const char* text : {"", "{", "{\"tool\": usart}", "[1,]", "{\"tool\": \"usart\"} trailing",
             "{\"tool\": \"cyrillic\", \"text\": \"\xFF\xFE\"}"}) {
        // The answer is parsed again, so this also proves that the error reply is itself valid
        // JSON.
        const json wire = json::parse(respondText(text));
        ASSERT_TRUE(wire.contains("error")) << text;
        EXPECT_EQ(wire["error"]["kind"], "usage") << text;
        EXPECT_EQ(wire["error"]["id"], "bad-json") << text;
    }
}

TEST(WireForm, ResultHasItsRepairs)
{
    const json wire = json::parse(respondText(R"({"tool": "usart", "osc": 80})"));
    // The exact set of keys: neither "code" nor "quantities" may appear beside a plain result.
    EXPECT_EQ(keysOf(wire), (std::set<std::string> {"result", "repairs"}));
    EXPECT_TRUE(wire["result"].is_object());
    ASSERT_EQ(wire["repairs"].size(), 1u);
    EXPECT_EQ(keysOf(wire["repairs"][0]), (std::set<std::string> {"id", "args", "message"}));
    EXPECT_EQ(wire["repairs"][0]["id"], "oscillator-limited");
    EXPECT_EQ(wire["repairs"][0]["args"], json::array({"64"}));
}

// Each quantity beside the result is its text taken apart: the number, a
// blank and the English unit give the text under result.texts (a list's
// lines its table column), and --json's document does not carry them.
TEST(WireForm, QuantitiesJoinToTheResultsTexts)
{
    // Joins the parts without trimming, so any padding in the number must match the text as well.
    // get throws if a part is not a string.
    const auto english
        = [](const json& q) { return q["number"].get<std::string>() + " " + q["unit"].get<std::string>(); };
    struct Case {
        const char* request;
        // The two keys are listed separately because nothing forces the names on both sides to be
        // the same.
        std::vector<std::pair<const char*, const char*>> keys; // quantity key, texts key
    };
    for (const Case& c : std::vector<Case> {
             {R"({"tool": "timer", "osc": 20})",
                 {{"fosc", "fosc"}, {"ticks", "ticks"}, {"interrupt_each", "interrupt_each"},
                     {"frequency", "frequency"}}},
             {R"({"tool": "pwm", "osc": 4, "hz": 500})",
                 {{"min_frequency", "min_frequency"}, {"max_frequency", "max_frequency"}}},
             {R"({"tool": "adc", "osc": 8, "impedance": 2500, "ohm": true})",
                 {{"acquisition_time", "acquisition_time"}}},
             {R"({"tool": "cvref", "vdd": 5})", {{"low_range", "low_range"}, {"high_range", "high_range"}}},
             {R"({"tool": "period", "osc": 4, "hz": 50})", {{"best_calc", "best_calc"}}},
         }) {
        const Response r = respond(json::parse(c.request));
        ASSERT_TRUE(r.quantities) << c.request;
        // The quantities live in the Response alone; the printed result must not contain them.
        EXPECT_EQ(resultText(r).find("\"quantities\""), std::string::npos) << c.request;
        for (const auto& [quantity, text] : c.keys)
            EXPECT_EQ(english((*r.quantities)[quantity]), (*r.result)["texts"][text])
                << c.request << " " << quantity;
    }
    const Response period = respond(json::parse(R"({"tool": "period", "osc": 4, "hz": 50})"));
    const json& calc = (*period.quantities)["calc"];
    // Both lists are walked by one index, so their lengths have to agree first.
    ASSERT_EQ(calc.size(), (*period.result)["texts"]["calc"].size());
    for (std::size_t i = 0; i < calc.size(); ++i)
        EXPECT_EQ(english(calc[i]), (*period.result)["texts"]["calc"][i]);
    EXPECT_EQ(calc[0]["unit"], "Hz");
    const Response pwm = respond(json::parse(R"({"tool": "pwm", "osc": 20, "khz": 20})"));
    EXPECT_EQ((*pwm.quantities)["resolutions"][0], (json {{"number", "10"}, {"unit", "Bit"}}));
    // The number keeps its leading blank, which pads it to the width of the table column;
    // stripping it would break the join with the text.
    EXPECT_EQ((*pwm.quantities)["frequencies"][0], (json {{"number", " 20.0"}, {"unit", "KHz"}}));
}

// Code takes the place of the result in the document. The device is given in lower case and
// without its prefix, yet the code must name it as PIC16F877A.
TEST(WireForm, CodeIsOneText)
{
    const json wire = json::parse(respondText(R"({"tool": "usart", "code": "c", "device": "16f877a"})"));
    EXPECT_EQ(keysOf(wire), (std::set<std::string> {"code", "repairs"}));
    ASSERT_TRUE(wire["code"].is_string());
    EXPECT_NE(wire["code"].get<std::string>().find("PIC16F877A"), std::string::npos);
    // With nothing to repair, the list is present and empty rather than left out.
    EXPECT_EQ(wire["repairs"], json::array());
}

TEST(WireForm, ErrorHoldsKindOptionIdArgsAndMessage)
{
    const std::set<std::string> errorKeys {"kind", "option", "id", "args", "message"};

    const json usage = json::parse(respondText(R"({"tool": "timer", "preload": 3.5})"));
    // An error stands alone in the document, without even an empty list of repairs.
    EXPECT_EQ(keysOf(usage), std::set<std::string> {"error"});
    EXPECT_EQ(keysOf(usage["error"]), errorKeys);
    EXPECT_EQ(usage["error"]["kind"], "usage");
    EXPECT_EQ(usage["error"]["option"], "preload");
    EXPECT_EQ(usage["error"]["id"], "not-whole");
    // The arguments name the option as it is written on a command line, "--preload", while the
    // "option" key holds the bare request key "preload".
    EXPECT_EQ(usage["error"]["args"], json::array({"--preload", "3.5"}));
    EXPECT_TRUE(usage["error"]["message"].is_string());

    // No key to name: the option is null.
    const json body = json::parse(respondText("[]"));
    EXPECT_EQ(keysOf(body["error"]), errorKeys);
    EXPECT_TRUE(body["error"]["option"].is_null());

    // A well-formed request that no code can satisfy has the same error shape as a usage error and
    // differs in its kind.
    const json noCode = json::parse(respondText(R"({"tool": "pwm", "osc": 4, "hz": 1, "code": "c"})"));
    EXPECT_EQ(keysOf(noCode), std::set<std::string> {"error"});
    EXPECT_EQ(keysOf(noCode["error"]), errorKeys);
    EXPECT_EQ(noCode["error"]["kind"], "no-code");
    EXPECT_EQ(noCode["error"]["option"], "code");
}

// ---------------------------------------------------------------------------
// The tool table

bool isSnakeCase(std::string_view key)
{
    // The empty test comes first because front() and back() on an empty view are undefined. The
    // cast is needed because the <cctype> functions are undefined for negative char values.
    if (key.empty() || !std::islower(static_cast<unsigned char>(key.front())) || key.back() == '_')
        return false;
    // Digits may follow the first letter, and underscores may stand singly inside: "max_error"
    // passes, while "maxError", "max__error" and "error_" fail.
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))
            || c == '_';
    }) && key.find("__") == std::string_view::npos;
}

// Sends each command without any options. A tool may well refuse that for a missing value; the one
// answer that shows a table entry without a handler is "unknown-tool".
TEST(ToolTable, EveryCommandHasAHandler)
{
    for (const Tool& tool : tools()) {
        const Response r = respond({{"tool", std::string(tool.command)}});
        if (r.error) {
            EXPECT_NE(r.error->message.id, "unknown-tool") << tool.command;
        }
    }
}

TEST(ToolTable, OptionKeysAreSnakeCaseAndChoiceDefaultsAreChoices)
{
    for (const Tool& tool : tools()) {
        for (const Option& option : tool.options) {
            EXPECT_TRUE(isSnakeCase(option.key)) << tool.command << ": " << option.key;
            // A request carries "tool", "device" and "code" on the same level as the options, so
            // an option with one of these keys could not be told apart from them.
            EXPECT_NE(option.key, "tool") << tool.command;
            EXPECT_NE(option.key, "device") << tool.command;
            EXPECT_NE(option.key, "code") << tool.command;
            // The other kinds have no list of choices to hold their default against.
            if (option.kind != OptionKind::Choice)
                continue;
            EXPECT_FALSE(option.choices.empty()) << tool.command << ": " << option.key;
            // A default outside the list would be a value that the tool refuses when a caller
            // sends it explicitly.
            EXPECT_NE(std::find(option.choices.begin(), option.choices.end(), option.defaultText),
                option.choices.end())
                << tool.command << ": " << option.key << " defaults to " << option.defaultText;
        }
    }
}

} // namespace
} // namespace brevant::api
