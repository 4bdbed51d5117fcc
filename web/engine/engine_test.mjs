// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// node engine_test.mjs <engine.js> <tests/cli/outputs.txt>
//
// Sends brevant-calc's pinned command lines through the WebAssembly engine as
// the requests the command line builds from them, and compares what comes
// back with the program's expected outputs (expected/<name>.out, .err,
// .status beside the list): every line that prints --json or --code, byte for
// byte, and the request errors by their message. Then the tool table and the
// entry rule the pages read from it. Fails naming every line that differs.

import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";

const [enginePath, listPath] = process.argv.slice(2);
const { default: createEngine } = await import(pathToFileURL(enginePath).href);
const engine = await createEngine({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, ".wasm")) });

const here = dirname(listPath);
const expected = (name, stream) => readFileSync(join(here, "expected", `${name}.${stream}`));

// Lines refused by the request layer itself; the other failing lines are
// the command line's own (an unknown option, a missing file, no subcommand).
const requestErrors = new Set(["bad-number", "bad-negative", "bad-device", "bad-code", "bad-vdd"]);

// The key a tool's positional argument fills; lcdchar's is a file, sent as its content.
const positional = { cyrillic: "text", devices: "pattern", lcdchar: "set" };

// "--max-error 0.1" -> max_error: "0.1"; a flag -> true; --json only chooses
// how the program prints.
function request(tool, words) {
    const body = { tool };
    for (let i = 0; i < words.length; ++i) {
        const word = words[i];
        if (!word.startsWith("--")) {
            body[positional[tool]] = tool === "lcdchar" ? readFileSync(join(here, word), "utf8") : word;
        } else if (word !== "--json") {
            const key = word.slice(2).replaceAll("-", "_");
            const next = words[i + 1];
            body[key] = next === undefined || next.startsWith("--") ? true : words[++i];
        }
    }
    return body;
}

// The messages brevant-calc printed on standard error, one a line.
const errLines = (name) =>
    expected(name, "err")
        .toString("utf8")
        .split("\n")
        .filter((line) => line !== "")
        .map((line) => line.replace(/^brevant-calc: /, ""));

function check(name, tool, words) {
    const body = request(tool, words);
    const json = JSON.stringify(body);
    const response = JSON.parse(engine.respond(json));
    const status = Number(expected(name, "status").toString().trim());
    if (status !== 0) {
        const kind = { 1: "no-code", 2: "usage" }[status];
        const [line] = errLines(name);
        if (response.error?.kind !== kind || !line.includes(response.error.message))
            return `expected a ${kind} error in "${line}", got ${JSON.stringify(response)}`;
        return null;
    }
    const printed = words.includes("--json") ? engine.resultText(json) : response.code;
    if (typeof printed !== "string" || !Buffer.from(printed, "utf8").equals(expected(name, "out")))
        return `output differs:\n${printed}`;
    const repairs = (response.repairs ?? []).map((repair) => repair.message);
    if (JSON.stringify(repairs) !== JSON.stringify(errLines(name)))
        return `repairs ${JSON.stringify(repairs)}, expected ${JSON.stringify(errLines(name))}`;
    return null;
}

const failed = [];
let checked = 0;
for (const line of readFileSync(listPath, "utf8").split("\n")) {
    if (line === "" || line.startsWith("#"))
        continue;
    const [name, tool, ...words] = line.split(" ");
    if (!(words.includes("--json") || words.includes("--code") || requestErrors.has(name)))
        continue;
    ++checked;
    const fault = check(name, tool, words);
    if (fault !== null) {
        console.log(`${name}: ${fault}`);
        failed.push(name);
    }
}

// A text that is not JSON is the engine's own usage error.
const notJson = JSON.parse(engine.respond("{tool: usart"));
if (notJson.error?.id !== "bad-json") {
    console.log(`bad-json: got ${JSON.stringify(notJson)}`);
    failed.push("bad-json");
}
if (engine.resultText("{tool: usart") !== "") {
    console.log("bad-json: resultText gave a text");
    failed.push("bad-json-result");
}

// The tool table: every tool of brevant-calc's --help in its order, the
// window's names on the rows that have one.
const tools = JSON.parse(engine.tools());
const usart = tools.find((tool) => tool.command === "usart");
const baud = usart?.options.find((option) => option.key === "baud");
const cyrillic = tools.find((tool) => tool.command === "cyrillic");
const toolFaults = [
    [tools.length === 14, `the number of rows (${tools.length})`],
    [tools[0]?.command === "timer" && tools.at(-1)?.command === "devices", "the launcher's order"],
    [usart?.form === "fUSART" && usart.slug === "usart" && usart.button === "cUSART", "usart's window"],
    [usart?.window === true && usart.caption === "USART calc" && usart.device_matters === true, "usart's row"],
    [JSON.stringify(usart?.code_forms) === '["basic","basic-registers","c","asm"]', "usart's code forms"],
    [baud?.kind === "quantity" && baud.unit === "RATE" && baud.default === "9600", "usart's --baud"],
    [cyrillic?.window === false && cyrillic.form === "" && cyrillic.device_matters === false, "Kyrlo's row"],
    [cyrillic?.options[0].positional === true && cyrillic.options[0].required === true, "Kyrlo's text"],
    [JSON.stringify(cyrillic?.options[1].choices) === '["cyrillic","a02"]', "Kyrlo's --rom"],
].filter(([ok]) => !ok);
for (const [, what] of toolFaults) {
    console.log(`tools(): ${what} not as expected`);
    failed.push("tools");
}

// What a typed key puts into an entry field: [kind, outside, typed, put].
const typing = [
    ["whole", "12", "7", "7"],
    ["whole", "", ".", ""],
    ["whole", "4", ",", ""],
    ["decimal", "", ".", "."],
    ["decimal", "18", ",", "."],
    ["decimal", "1.2", ".", ""],
    ["decimal", "4.5", ",", ""],
    ["decimal", "1,5", ".", "."],
    ["decimal", "\u00d71.5", ",", ""],
    ["decimal", "", "e", ""],
    ["decimal", "", "-", ""],
    ["decimal", "", "\u0663", ""],
    ["decimal", "", "\u{1F600}", ""],
    ["decimal", "", "12", ""],
    ["decimal", "", "", ""],
    ["hex", "", "1", ""],
];
for (const [kind, outside, ch, put] of typing) {
    const got = engine.typed(kind, outside, ch);
    if (got !== put) {
        const call = JSON.stringify([kind, outside, ch]);
        console.log(`typed(${call}): ${JSON.stringify(got)}, expected ${JSON.stringify(put)}`);
        failed.push("typed");
    }
}

if (checked < requestErrors.size || failed.length > 0) {
    console.log(`outputs differ: ${failed.join(" ")} (${checked} lines checked)`);
    process.exit(1);
}
console.log(`${checked} lines of ${listPath} give brevant-calc's outputs; tools() and typed() as expected`);
