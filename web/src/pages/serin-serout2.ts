// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Serin2, Serout2 Calc: the mode number of the software serial commands.
// Every option, the baud group and "KBaud" end in calculate(), which shows
// the request's mode; with odd parity the copy button for the extra DEFINE
// appears to the right of the mode.

import { type Request, respond } from "../engine";
import { context } from "../i18n";
import { CodeBar } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { button, frame, h, option, uniqueId } from "../kit/dom";
import { BaudGroup, serinSerout2BaudRules } from "./baud_group";
import { resultField } from "./serial_form";
import type { Page } from "./page";

const t = context("brevant::serial::SerinSerout2Window");

type Option = ReturnType<typeof option>;

// A frame of options, in the given order.
function optionFrame(caption: string, options: Option[]): HTMLFieldSetElement {
  return frame(caption, h("div", { class: "options", role: "radiogroup", "aria-label": caption }, ...options.map((o) => o.label)));
}

function build(): HTMLElement {
  const baud = new BaudGroup(serinSerout2BaudRules, () => calculate());
  // The options by their index: 1 and 2, and for the parity 0 "Odd" too.
  const oOutput: Record<number, Option> = {
    1: option("oOutput[1]", "oOutput", t("Driven"), t("The pin drives both levels (mode bit 15 clear)")),
    2: option("oOutput[2]", "oOutput", t("Open"), t("Open drain: the pin drives one level only (mode bit 15 set)")),
  };
  const oConversion: Record<number, Option> = {
    1: option("oConversion[1]", "oConversion", t("True"), t("True levels, as a MAX232 needs (mode bit 14 clear)")),
    2: option("oConversion[2]", "oConversion", t("Inverted"), t("Inverted levels, for a direct RS-232 connection (mode bit 14 set)")),
  };
  const oParity: Record<number, Option> = {
    0: option("oParity[0]", "oParity", t("Odd"), t("Odd parity (mode bit 13 set, with the odd-parity DEFINE)")),
    1: option("oParity[1]", "oParity", t("None"), t("No parity (mode bit 13 clear)")),
    2: option("oParity[2]", "oParity", t("Even"), t("Even parity (mode bit 13 set)")),
  };

  const tMode = resultField("tMode");
  tMode.id = uniqueId("tMode");
  tMode.classList.add("like-caption");
  tMode.title = t("The mode number: 1000000 / baud − 20, + 8192 for parity, + 16384 inverted, + 32768 open");
  const cCopyClip: HTMLButtonElement = button(
    "cCopyClip",
    t("Copy the additional PBP DEFINE to clipboard"),
    () => {
      // The one DEFINE odd parity needs, whatever the options show now.
      const code = respond({ tool: "serin2", parity: "odd", code: "basic" }).code;
      if (code !== undefined) void copyText(code, cCopyClip);
    },
    t("Copy the DEFINE that odd parity needs to the clipboard"),
  );
  const results = frame(t("Results"), h("div", { class: "mode-row" }, h("label", { for: tMode.id }, t("Mode :")), tMode, cCopyClip));
  results.classList.add("mode-results");

  // The button hidden and the mode centred, or shown with the mode on the left.
  const showOddButton = (shown: boolean) => {
    cCopyClip.hidden = !shown;
    results.classList.toggle("odd", shown);
  };

  const request = (): Request => ({
    tool: "serin2",
    baud: baud.baudNumber,
    kbaud: baud.kbaud,
    open: oOutput[2].input.checked,
    inverted: oConversion[2].input.checked,
    parity: oParity[0].input.checked ? "odd" : oParity[2].input.checked ? "even" : "none",
  });
  // SERIN2 and SEROUT2 drive a pin in software: no register takes a set-up.
  const bar = new CodeBar({ request, reason: () => t("SERIN2/SEROUT2 runs in software: no registers to set up") });

  const calculate = () => {
    const shown = respond(request()).result;
    // An empty mode leaves the button and the places as they were.
    if (shown !== undefined && shown.mode !== null) showOddButton(shown.odd_parity === true);
    tMode.value = shown?.texts?.mode ?? "";
    bar.refresh();
  };
  for (const group of [oOutput, oConversion, oParity])
    for (const o of Object.values(group)) o.input.addEventListener("change", calculate);

  const section = h(
    "section",
    { "data-form": "fSerinSerout2", class: "tool serial serin-serout2" },
    baud.element,
    h(
      "div",
      { class: "row option-frames" },
      optionFrame(t("Output"), [oOutput[1], oOutput[2]]),
      optionFrame(t("Conversion"), [oConversion[1], oConversion[2]]),
      optionFrame(t("Parity"), [oParity[1], oParity[2], oParity[0]]),
    ),
    results,
    bar.element,
  );
  bar.follow(section);

  // The mode reads "mode" until the first calculation.
  for (const group of [oOutput, oConversion, oParity]) group[1].input.checked = true;
  tMode.value = t("mode");
  showOddButton(false);
  baud.selectItem(baud.startItem);
  calculate();
  return section;
}

export const serinSerout2Page: Page = {
  form: "fSerinSerout2",
  slug: "serin-serout2",
  help: "serin-serout2",
  title: () => t("Serin2, Serout2 Calc"),
  build,
};
