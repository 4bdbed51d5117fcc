// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A/D Calc: the conversion clock and the acquisition time for an oscillator
// and a source impedance; the resolution is read by the copy button.

import "./ad.css";
import { type Request, engineCall, fieldNumber, respond } from "../engine";
import { context, quantityText } from "../i18n";
import { CodeBar, codeDevice } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { button, checkBox, frame, h, option, result, row } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import { tabChain } from "../kit/tab_chain";
import type { Page } from "./page";

const t = context("brevant::adc::AdWindow");

function build(): HTMLElement {
  const tOSC = oscillatorField("tOSC");
  const tImpedance = new EntryField("tImpedance", "decimal");
  tImpedance.input.title = t("The impedance of the analog source, in ohms or, with K Ohm, in kilo-ohms");
  const cKohm = checkBox("cKohm", t("K Ohm"), t("The impedance is in kilo-ohms"));

  const captions = [t("A/D conversion clock (ADCS)  :"), t("A/D acquistion time (ACQT) :"), t("Min acquisition time :")];
  const names = ["tADClock", "tMinTad", "tMinTaq"];
  const tips = [
    t("The fastest conversion clock Fosc / divisor with Tad of at least 1.6 uSec, and its ADCS bits"),
    t("The acquisition time in Tad for the ACQT bits: the first setting above Tacq / Tad"),
    t("The minimum acquisition time Tacq = (source impedance + 1 kOhm) × 840 pF + 1 uSec, rounded up"),
  ];
  const results = names.map((name, i) => {
    const field = result(name);
    field.title = tips[i];
    field.classList.add("wide");
    return field;
  });
  const grid = h("div", { class: "grid results-grid" });
  results.forEach((field, i) => {
    field.id = `${names[i]}-field`;
    grid.append(h("label", { for: field.id, "data-name": `tLabels[${i}]` }, captions[i]), field);
  });

  const bitsTip = t("The resolution the copied DEFINEs set: 8 or 10 bits");
  const bits = [option("oADCBits[0]", "oADCBits", t("8 Bits"), bitsTip), option("oADCBits[1]", "oADCBits", t("10 Bits"), bitsTip)];
  const request = (): Request => ({
    tool: "adc",
    osc: fieldNumber(tOSC.text),
    impedance: fieldNumber(tImpedance.text),
    ohm: !cKohm.input.checked,
    bits: bits[0].input.checked ? 8 : 10,
    device: codeDevice(),
  });
  const cCopyClip = button(
    "cCopyClip",
    t("Copy PBP DEFINEs to clipboard"),
    () => {
      const response = respond({ ...request(), code: "basic" });
      if (response.code !== undefined) void copyText(response.code, cCopyClip);
    },
    t("Copy the ADC settings as PIC BASIC PRO DEFINE lines to the clipboard"),
  );

  const bar = new CodeBar({
    request: () => {
      const r = request();
      delete r.device;
      return r;
    },
    deviceChanged: () => calculate(),
  });

  const calculate = () => {
    const response = respond(request());
    const texts = response.result?.texts;
    results[0].value = texts?.clock ?? "";
    results[1].value = texts?.acquisition_tad ?? "";
    results[2].value = quantityText(response.quantities?.acquisition_time);
    bar.refresh();
  };

  connectOscillator(tOSC, calculate, tImpedance.input);
  tImpedance.onValidate(() => {
    const repaired = engineCall<string>("adcRepairImpedance", tImpedance.text);
    if (repaired !== "") tImpedance.text = repaired;
    calculate();
  });
  tImpedance.setEnterMovesFocusTo(cKohm.input);
  cKohm.input.addEventListener("click", calculate);

  const section = h(
    "section",
    { "data-form": "fMinADTime", class: "tool adc" },
    row(frame(t("OSC(MHz)"), tOSC.input), frame(t("Source impedance"), h("div", { class: "row" }, tImpedance.input, cKohm.label))),
    frame(t("Results"), grid),
    row(frame(t("ADC resolution"), h("div", { class: "row", role: "radiogroup" }, bits[0].label, bits[1].label)), h("span", { class: "stretch" }), cCopyClip),
    bar.element,
  );
  bar.follow(section);
  tabChain([
    tOSC.input,
    tImpedance.input,
    cKohm.input,
    ...results,
    cCopyClip,
    bits[0].input,
    bits[1].input,
    bar.deviceButton,
    bar.dialectList,
    bar.copyButton,
  ]);

  tOSC.text = "20";
  tImpedance.text = "10";
  cKohm.input.checked = true;
  bits[1].input.checked = true;
  calculate();
  return section;
}

export const adcPage: Page = {
  form: "fMinADTime",
  slug: "ad",
  help: "ad",
  title: () => t("A/D Calc"),
  build,
};
