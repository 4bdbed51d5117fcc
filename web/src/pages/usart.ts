// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// USART Calc: SPBRG for both BRGH settings and the better of the two. Every
// input ends in calculate(), which asks the engine for the result of the
// fields' numbers and shows its texts; the copy buttons copy the window's
// PIC BASIC texts, built from the fields' texts as they stand.

import { type Request, engineCall, fieldNumber, respond } from "../engine";
import { context } from "../i18n";
import { CodeBar } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { frame, h, row } from "../kit/dom";
import { connectOscillator } from "../kit/oscillator";
import { BaudGroup, enterOpenedRate, usartBaudRules } from "./baud_group";
import { BrghPair, copyButtons, oscillatorInput } from "./serial_form";
import type { Page } from "./page";

const t = context("brevant::serial::UsartWindow");

function build(): HTMLElement {
  const osc = oscillatorInput();
  const fOSC = osc.field;
  const baud = new BaudGroup(usartBaudRules, () => calculate());
  const pair = new BrghPair();
  const best = pair.buildBest(t("Calc Baud :"));

  const request = (): Request => ({
    tool: "usart",
    osc: fieldNumber(fOSC.text),
    baud: baud.baudNumber,
    kbaud: baud.kbaud,
  });
  const buttons = copyButtons((form, from) => {
    void copyText(engineCall<string>("usartCopy", form, fOSC.text, baud.baudText, baud.kbaud), from);
  });
  const bar = new CodeBar({ request });

  const calculate = () => {
    const texts = respond(request()).result?.texts;
    for (const brgh of [0, 1]) pair.showRow(brgh, texts?.modes?.[brgh] ?? { spbrg: "", calc_baud: "", error: "" });
    pair.showBest(texts?.best ?? { error: "", calc_baud: "", spbrg: "", brgh: "" });
    buttons.cCopyRegister.disabled = false;
    buttons.CopyClip.disabled = false;
    bar.refresh();
  };

  connectOscillator(fOSC, calculate, baud.field.input);

  const section = h(
    "section",
    { "data-form": "fUSART", class: "tool serial usart" },
    row(osc.frame, baud.element),
    frame(t("Results"), pair.rows),
    frame(t("Best match"), best, buttons.element),
    bar.element,
  );
  bar.follow(section);

  // The buttons wait for the first calculation.
  buttons.cCopyRegister.disabled = true;
  buttons.CopyClip.disabled = true;
  fOSC.text = "20";
  baud.selectItem(baud.startItem);
  calculate();
  void enterOpenedRate(fOSC, baud);
  return section;
}

export const usartPage: Page = {
  form: "fUSART",
  slug: "usart",
  help: "usart",
  title: () => t("USART Calc"),
  build,
};
