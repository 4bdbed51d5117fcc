// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// EUSART Calc: the four BRG16/BRGH modes of the enhanced USART, the best
// match of each pair and the final best match. Every input ends in
// calculate(): the modes and the final best match are the request's texts,
// the pairs' best matches and what the calculation does to the BRG16
// location and the copy buttons are the window's rules, from the engine. The
// copy buttons copy the final best match as it is shown. The chosen device
// decides whether modes 3 and 4 exist (BRG16); a change of device calculates
// again.

import { type Request, type Response, engineCall, fieldNumber, respond } from "../engine";
import { context } from "../i18n";
import { CodeBar, codeDevice, reasonText } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { frame, h, row, uniqueId } from "../kit/dom";
import { EditableList } from "../kit/editable_list";
import { connectOscillator } from "../kit/oscillator";
import { BaudGroup, enterOpenedRate, eusartBaudRules } from "./baud_group";
import { BrghPair, CaptionedResults, ResultGrid, copyButtons, flagError, oscillatorInput } from "./serial_form";
import type { Page } from "./page";

const t = context("brevant::serial::EusartWindow");

// The register bits that hold BRG16 on the common parts.
const Brg16Locations = ["BAUDCON.3", "BAUDCTL.3"];

interface BestTexts {
  error: string;
  calc_baud: string;
  spbrg: string;
  spbrgh?: string;
  brgh: string;
}

interface Shown {
  best8: BestTexts;
  best16: BestTexts;
  brg16: boolean;
  device: string;
  location: boolean;
  copy: boolean | null;
}

interface ModeTexts {
  spbrgh: string;
  spbrg: string;
  calc_baud: string;
  error: string;
}

const NoMode: ModeTexts = { spbrgh: "", spbrg: "", calc_baud: "", error: "" };

function build(): HTMLElement {
  const osc = oscillatorInput();
  const fOSC = osc.field;
  const baud = new BaudGroup(eusartBaudRules, () => calculate());

  // Modes 1 and 2 and their best match.
  const brg16Off = new BrghPair();
  const results8 = frame(t("Results BRG16=0"), brg16Off.rows, frame(t("Best match"), brg16Off.buildBest(t("Calc baud :"))));

  // Modes 3 and 4: the high byte stands left of the low byte, as SPBRGH:SPBRG is read.
  const grid16 = new ResultGrid([t("SPBRGH"), t("SPBRG"), t("Calc baud"), t("Error %")]);
  const [spbrgh16_0, spbrg16_0, tCalcBaud16_0, tERR16_0] = grid16.addRow(t("BRGH = 0"), ["tSPBRG16_0[1]", "tSPBRG16_0[0]", "tCalcBaud16_0", "tERR16_0"]);
  const [spbrgh16_1, spbrg16_1, tCalcBaud16_1, tERR16_1] = grid16.addRow(t("BRGH = 1"), ["tSPBRG16_1[1]", "tSPBRG16_1[0]", "tCalcBaud16_1", "tERR16_1"]);
  spbrg16_0.title = t("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0");
  spbrgh16_0.title = t("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0");
  spbrg16_1.title = t("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1");
  spbrgh16_1.title = t("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1");
  tCalcBaud16_0.title = t("The baud rate with BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))");
  tCalcBaud16_1.title = t("The baud rate with BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))");
  tERR16_0.title = t("The error with BRG16 = 1, BRGH = 0: (calc baud − baud) / baud");
  tERR16_1.title = t("The error with BRG16 = 1, BRGH = 1: (calc baud − baud) / baud");
  const best16 = new CaptionedResults();
  const trERR16 = best16.add(t("Error % :"), "trERR16", t("The error of the best match with BRG16 = 1"));
  const trCalcBaud16 = best16.add(t("Calc baud :"), "trCalcBaud16", t("The baud rate the best match with BRG16 = 1 gives"));
  const trSPBRG16_0 = best16.add(t("SPBRG :"), "trSPBRG16[0]", t("The value for SPBRG of the best match with BRG16 = 1"));
  const trSPBRG16_1 = best16.add(t("SPBRGH :"), "trSPBRG16[1]", t("The value for SPBRGH of the best match with BRG16 = 1"));
  const trSPBRGH16 = best16.add(t("BRGH :"), "trSPBRGH16", t("The value for BRGH of the best match with BRG16 = 1"));
  const results16 = frame(t("Results BRG16=1"), grid16.element, frame(t("Best match"), best16.element));
  const rows16 = [
    [spbrgh16_0, spbrg16_0, tCalcBaud16_0, tERR16_0],
    [spbrgh16_1, spbrg16_1, tCalcBaud16_1, tERR16_1],
  ];
  const fields16 = [...rows16.flat(), trERR16, trCalcBaud16, trSPBRG16_0, trSPBRG16_1, trSPBRGH16];

  // The final best match.
  const final = new CaptionedResults();
  final.element.classList.add("three");
  const tfERR = final.add(t("Error % :"), "tfERR", t("The error of the final best match, of BRG16 = 0 and BRG16 = 1 the one with the smaller error"));
  const tfCalcBaud = final.add(t("Calc baud :"), "tfCalcBaud", t("The baud rate the final best match gives"));
  const tfSPBRG = final.add(t("SPBRG :"), "tfSPBRG", t("The value for SPBRG of the final best match"));
  const TSPBRGH = final.add(t("SPBRGH :"), "TSPBRGH", t("The value for SPBRGH of the final best match"));
  const tfBRGH = final.add(t("BRGH :"), "tfBRGH", t("The value for BRGH (TXSTA bit 2) of the final best match"));
  const tfBRG16 = final.add(t("BRG16 :"), "tfBRG16", t("The value for BRG16 of the final best match"));

  // A typed location is used as typed by the next copy; only a pick enables the buttons.
  const dropBRG16 = new EditableList("dropBRG16", Brg16Locations);
  dropBRG16.input.id = uniqueId("dropBRG16");
  dropBRG16.input.title = t("The register bit that holds BRG16 in the copied code: BAUDCON.3, BAUDCTL.3 or one typed");
  dropBRG16.setCurrentIndex(0);
  const location = h("label", { for: dropBRG16.input.id }, t("BRG16 location"));

  const buttons = copyButtons((form, from) => {
    const shown = {
      error: tfERR.value,
      calc_baud: tfCalcBaud.value,
      spbrg: tfSPBRG.value,
      spbrgh: TSPBRGH.value,
      brgh: tfBRGH.value,
      brg16: tfBRG16.value,
    };
    void copyText(engineCall<string>("eusartCopy", form, shown, dropBRG16.text, baud.baudText, fOSC.text, baud.kbaud), from);
  });
  const setCopyButtonsEnabled = (enabled: boolean) => {
    buttons.cCopyRegister.disabled = !enabled;
    buttons.CopyClip.disabled = !enabled;
  };
  dropBRG16.onPicked(() => {
    if (dropBRG16.text !== "") setCopyButtonsEnabled(true);
  });

  const request = (): Request => ({
    tool: "eusart",
    osc: fieldNumber(fOSC.text),
    baud: baud.baudNumber,
    kbaud: baud.kbaud,
  });
  const bar = new CodeBar({
    request,
    reason: (response: Response) => (response.error?.id === "no-mode" ? t("No baud rate setting to set up") : reasonText(response)),
    deviceChanged: () => calculate(),
  });

  const calculate = () => {
    const device = codeDevice();
    const texts = respond({ ...request(), device }).result?.texts;
    const shown = engineCall<Shown>("eusartShown", fOSC.text, baud.baudText, baud.kbaud, device, dropBRG16.text === "");

    for (const field of fields16) field.disabled = !shown.brg16;
    results16.disabled = !shown.brg16;
    results16.querySelector("legend")!.textContent = shown.brg16 ? t("Results BRG16=1") : t("Results BRG16=1: not on %1", shown.device);

    // Every outcome writes every field: without a result they all empty.
    const modes: ModeTexts[] = texts?.modes ?? [NoMode, NoMode, NoMode, NoMode];
    for (const brgh of [0, 1]) brg16Off.showRow(brgh, modes[brgh]);
    rows16.forEach((cells, i) => {
      const m = modes[i + 2];
      [m.spbrgh, m.spbrg, m.calc_baud, m.error].forEach((text, c) => (cells[c].value = text));
    });
    brg16Off.showBest(shown.best8);
    trERR16.value = shown.best16.error;
    trCalcBaud16.value = shown.best16.calc_baud;
    trSPBRG16_0.value = shown.best16.spbrg;
    trSPBRG16_1.value = shown.best16.spbrgh ?? "";
    trSPBRGH16.value = shown.best16.brgh;
    const f = texts?.final ?? { error: "", calc_baud: "", spbrg: "", spbrgh: "", brgh: "", brg16: "" };
    tfERR.value = f.error;
    tfCalcBaud.value = f.calc_baud;
    tfSPBRG.value = f.spbrg;
    TSPBRGH.value = f.spbrgh;
    tfBRGH.value = f.brgh;
    tfBRG16.value = f.brg16;
    for (const error of [tERR16_0, tERR16_1, trERR16, tfERR]) flagError(error);

    dropBRG16.disabled = !shown.location;
    if (shown.copy !== null) setCopyButtonsEnabled(shown.copy);
    bar.refresh();
  };

  connectOscillator(fOSC, calculate, baud.field.input);

  const section = h(
    "section",
    { "data-form": "fEUSART", class: "tool serial eusart" },
    row(osc.frame, baud.element),
    h("div", { class: "row results-pairs" }, results8, results16),
    frame(
      t("Final best match"),
      final.element,
      h("div", { class: "row final-controls" }, h("span", { class: "location" }, location, dropBRG16.element), h("span", { class: "stretch" }), buttons.element),
    ),
    bar.element,
  );
  bar.follow(section);

  // The buttons wait for a calculation to enable them.
  setCopyButtonsEnabled(false);
  fOSC.text = "20";
  baud.selectItem(baud.startItem);
  calculate();
  void enterOpenedRate(fOSC, baud);
  return section;
}

export const eusartPage: Page = {
  form: "fEUSART",
  slug: "eusart",
  help: "eusart",
  title: () => t("EUSART Calc"),
  build,
};
