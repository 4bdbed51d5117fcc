// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo: a line of text turned into the character codes of an HD44780
// display with a Cyrillic or a European (A02) character ROM. Each click of
// "ВВОД" asks for the line in an input box with an empty field, as the
// window does; Cancel converts the empty line. The codes field, the
// length line and the note of the characters the display lacks or shows by
// a look-alike are the window's; choosing the other ROM converts the same
// line again. The ROM and the format are kept from one visit to the next;
// a copy leaves the window's note of its own, in Kyrlo's words.

import "./kyrlo.css";
import { engineCall, respond } from "../engine";
import { trKyrlo, trKyrloCount } from "../i18n";
import { copyText, lineCount } from "../kit/copy";
import { inputBox } from "../kit/dialog";
import { button, h, select, setItems } from "../kit/dom";
import type { Page } from "./page";
import { store, stored } from "../kit/storage";

const t = (source: string, ...args: (string | number)[]) => trKyrlo("kyrlo::KyrloWindow", source, ...args);

const StoredRom = "kyrlo.rom";
const StoredFormat = "kyrlo.format";

// A list with the window's items and the values they are kept as; a kept
// value the list does not know reads as its first item.
function choiceList(name: string, items: [string, string][], label: string, key: string): HTMLSelectElement {
  const list = select(name, [], label);
  setItems(
    list,
    items.map(([text]) => text),
    items.map(([, value]) => value),
  );
  list.selectedIndex = Math.max(0, items.findIndex(([, value]) => value === stored(key)));
  return list;
}

// The line under the codes: what the display cannot show, then what it shows
// by a look-alike; empty when every character is exact.
function replacedLine(missing: string, approximated: string): string {
  if (missing === "" && approximated === "") return "";
  if (approximated === "") return t("Нет на дисплее: %1", missing);
  if (missing === "") return t("Заменены похожими: %1", approximated);
  return t("Нет на дисплее: %1; заменены похожими: %2", missing, approximated);
}

function build(): HTMLElement {
  const lLength = h("div", { "data-name": "lLength", class: "length" }, t("Длина строки"));
  const cInput = button("cInput", t("ВВОД"), () => void convert());
  const tCodes = h("textarea", { "data-name": "tCodes", class: "codes", rows: 3, spellcheck: "false", "aria-label": t("Список") });
  tCodes.value = engineCall<string>("kyrloLetters");
  const lReplaced = h("div", { "data-name": "lReplaced", class: "replaced" });
  const cRom = choiceList(
    "cRom",
    [
      [t("Кириллическое ПЗУ"), "cyrillic"],
      [t("Европейское ПЗУ (A02)"), "a02"],
    ],
    // No caption names the lists: their items do.
    `${t("Кириллическое ПЗУ")} / ${t("Европейское ПЗУ (A02)")}`,
    StoredRom,
  );
  const cFormat = choiceList(
    "cFormat",
    [
      [t("Список"), "list"],
      [t("C"), "c"],
      [t("BASIC"), "basic"],
    ],
    `${t("Список")} / ${t("C")} / ${t("BASIC")}`,
    StoredFormat,
  );
  const cCopy = button("cCopy", t("Копировать"), () => copy());

  // The codes field grows with its list, up to a dozen lines; longer ones scroll.
  const fitCodes = () => {
    tCodes.style.height = "auto";
    const lines = parseFloat(getComputedStyle(tCodes).lineHeight) || 20;
    tCodes.style.height = `${Math.min(tCodes.scrollHeight + 2, lines * 12)}px`;
  };
  tCodes.addEventListener("input", fitCodes);

  // None until the first conversion.
  let convertedText: string | null = null;

  const showResult = () => {
    const text = convertedText ?? "";
    const rom = cRom.value;
    const response = respond({ tool: "cyrillic", text, rom, format: "list" });
    const result = response.result;
    tCodes.value = result?.texts?.codes ?? "";
    tCodes.setSelectionRange(0, 0);
    tCodes.scrollTop = 0;
    fitCodes();
    lLength.textContent = trKyrloCount("kyrlo::KyrloWindow", "Длина строки - %n (%1h) символов", result?.length ?? 0, result?.texts?.length_hex ?? "0");
    const lists = engineCall<{ missing: string; approximated: string }>("kyrloReplaced", text, rom);
    const replaced = replacedLine(lists.missing, lists.approximated);
    lReplaced.textContent = replaced;
    lReplaced.title = replaced;
  };

  const convert = async () => {
    const text = await inputBox(t("Kyrlo"), t("Введите строку"));
    convertedText = text ?? "";
    showResult();
  };

  // The list is the codes field's text, whatever it shows; the other formats
  // are built from the last conversion.
  const copy = () => {
    const format = cFormat.value;
    const text = format === "list" ? tCodes.value : (respond({ tool: "cyrillic", text: convertedText ?? "", rom: cRom.value, code: format }).code ?? "");
    void copyText(text, cCopy, trKyrloCount("kyrlo::KyrloWindow", "Скопировано строк: %n", lineCount(text)));
  };

  // The codes are one line, as in the window: Enter adds no line break.
  tCodes.addEventListener("keydown", (event) => {
    if (event.key === "Enter") event.preventDefault();
  });
  cRom.addEventListener("change", () => {
    store(StoredRom, cRom.value);
    if (convertedText !== null) showResult();
  });
  cFormat.addEventListener("change", () => store(StoredFormat, cFormat.value));

  return h(
    "section",
    { "data-form": "Form1", class: "tool kyrlo" },
    h("div", { class: "row" }, lLength, h("span", { class: "stretch" }), cInput),
    tCodes,
    lReplaced,
    h("div", { class: "row" }, cRom, h("span", { class: "stretch" }), cFormat, cCopy),
  );
}

export const kyrloPage: Page = {
  form: "Form1",
  slug: "kyrlo",
  help: "kyrlo",
  title: () => t("Duzoraze"),
  build,
};
