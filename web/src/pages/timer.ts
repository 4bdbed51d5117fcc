// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Timer calc: how often an 8-bit or 16-bit timer overflows for an
// oscillator, a prescaler, a preload and the cycles the interrupt routine
// spends reloading it. Every change ends in calculate(), which sends the
// fields' numbers to the engine and shows its four texts; the code bar sets
// up the last calculation.

import "./timer.css";
import { type Request, engineCall, fieldNumber, respond } from "../engine";
import { context, quantityText } from "../i18n";
import { CodeBar } from "../kit/codebar";
import { frame, h, option, result } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { optionGrid } from "../kit/option_grid";
import { tabChain } from "../kit/tab_chain";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import { type Repair, ScrollEntry } from "../kit/scroll_entry";
import { leftPage } from "./timer_common";
import type { Page } from "./page";

const t = context("brevant::timer::TimerWindow");

interface Range {
  min: number;
  max: number;
}

function build(): HTMLElement {
  let is8Bit = true;
  let prescaleDiv = 1;
  let lastRequest: Request | null = null;

  const tOSC = oscillatorField("tOSC", 8);
  tOSC.input.setAttribute("aria-label", t("OSC(MHz)"));

  const typeTips = [t("An 8-bit timer (TMR0): it overflows after 256 counts"), t("A 16-bit timer (TMR1): it overflows after 65536 counts")];
  const oType = [option("oType[1]", "oType", t("8 Bits"), typeTips[0]), option("oType[2]", "oType", t("16 Bits"), typeTips[1])];
  const prescalerTip = t("The prescaler: the timer counts once every that many instruction cycles");
  const oPrescaller = [1, 2, 4, 8, 16, 32, 64, 128, 256].map((divisor, i) =>
    option(`oPrescaller[${i}]`, "oPrescaller", `1:${divisor}`, prescalerTip),
  );

  const tPreLoad = new EntryField("tPreLoad", "whole", t("Pre-Load (decimal)"));
  tPreLoad.input.maxLength = 5;
  tPreLoad.input.title = t("The value written to TMR0 or TMR1 after each overflow; the timer counts up from it");
  const tReload = new EntryField("tReload", "whole", t("Re-load (instr cycle)"));
  tReload.input.maxLength = 2;
  tReload.input.title = t("The instruction cycles the interrupt routine spends before it reloads the timer");

  const captions = [t("Fosc :"), t("Ticks :"), t("Interrupt each :"), t("Frequency :")];
  const names = ["tFosc", "tTicks", "tResults", "tFreq"];
  const tips = [
    t("The instruction clock Fosc/4, which the timer counts"),
    t("One instruction cycle: 4 / Fosc"),
    t("The interrupt interval: 4 / Fosc × prescaler × (256 or 65536 − preload) + reload cycles × 4 / Fosc"),
    t("The interrupt frequency: 1 / interval"),
  ];
  const results = names.map((name, i) => {
    const field = result(name);
    field.id = `${name}-field`;
    field.title = tips[i];
    // Read only and out of the Tab order, as the window's results.
    field.tabIndex = -1;
    return field;
  });
  const resultsGrid = h("div", { class: "grid timer-results" });
  results.forEach((field, i) => resultsGrid.append(h("label", { for: field.id, "data-name": `Text3[${i}]` }, captions[i]), field));

  const calculate = () => {
    lastRequest = {
      tool: "timer",
      osc: fieldNumber(tOSC.text),
      bits: is8Bit ? "8" : "16",
      prescaler: String(prescaleDiv),
      preload: fieldNumber(tPreLoad.text),
      reload: fieldNumber(tReload.text),
    };
    const shown = respond(lastRequest).quantities;
    results[0].value = quantityText(shown?.fosc);
    results[1].value = quantityText(shown?.ticks);
    results[2].value = quantityText(shown?.interrupt_each);
    results[3].value = quantityText(shown?.frequency);
    bar.refresh();
  };

  const preload = new ScrollEntry("scrollpreload", tPreLoad, {
    repair: (text) => engineCall<Repair>("timerRepairPreload", text, is8Bit),
    textAt: (position) => engineCall<string>("timerPreloadText", position, is8Bit),
    changed: calculate,
  });
  preload.bar.title = t("Moves the preload by one");
  preload.bar.setAttribute("aria-label", t("Pre-Load (decimal)"));
  const reload = new ScrollEntry("scrollreload", tReload, {
    repair: (text) => engineCall<Repair>("timerRepairReload", text),
    textAt: (position) => String(position),
    changed: calculate,
  });
  reload.bar.title = t("Moves the reload cycles by one");
  reload.bar.setAttribute("aria-label", t("Re-load (instr cycle)"));

  const bar = new CodeBar({ request: () => lastRequest });

  const setPreloadRange = () => {
    const range = engineCall<Range>("timerPreloadRange", is8Bit);
    preload.setRange(range.min, range.max);
    return range;
  };

  const prescalerClicked = (index: number) => {
    prescaleDiv = 2 ** index;
    calculate();
  };
  const typeClicked = (id: number) => {
    is8Bit = id === 1;
    if (!is8Bit) oPrescaller[0].input.click(); // its rule sets the divisor to 1
    preload.setValue(setPreloadRange().min);
    tPreLoad.text = "0";
    calculate();
  };

  connectOscillator(tOSC, calculate);
  // Leaving the page recalculates from the oscillator and validates the
  // preload once more, as leaving the window does.
  leftPage(tOSC, calculate);
  leftPage(tPreLoad, () => void tPreLoad.runValidation());
  oType.forEach((o, i) => o.input.addEventListener("click", () => typeClicked(i + 1)));
  oPrescaller.forEach((o, i) => o.input.addEventListener("click", () => prescalerClicked(i)));
  optionGrid(
    oType.map((o) => o.input),
    2,
  );
  optionGrid(
    oPrescaller.map((o) => o.input),
    3,
  );

  const section = h(
    "section",
    { "data-form": "fTimer", class: "tool timer" },
    h(
      "div",
      { class: "timer-inputs" },
      h(
        "div",
        { class: "timer-column" },
        frame(t("OSC(MHz)"), tOSC.input),
        frame(t("Type"), h("div", { class: "options", role: "radiogroup" }, ...oType.map((o) => o.label))),
      ),
      frame(t("Prescaler"), h("div", { class: "prescalers", role: "radiogroup" }, ...oPrescaller.map((o) => o.label))),
      h(
        "div",
        { class: "timer-column" },
        frame(t("Pre-Load (decimal)"), h("div", { class: "scrolled" }, tPreLoad.input, preload.bar)),
        frame(t("Re-load (instr cycle)"), h("div", { class: "scrolled" }, tReload.input, reload.bar)),
      ),
    ),
    frame(t("Results"), resultsGrid),
    bar.element,
  );
  bar.follow(section);
  tabChain([
    tOSC.input,
    ...oType.map((o) => o.input),
    ...oPrescaller.map((o) => o.input),
    tPreLoad.input,
    preload.bar,
    tReload.input,
    reload.bar,
    bar.deviceButton,
    bar.dialectList,
    bar.copyButton,
  ]);

  // In the order the window opens in.
  tOSC.text = "4";
  tPreLoad.text = "0";
  oType[0].input.checked = true;
  oPrescaller[0].input.checked = true;
  setPreloadRange();
  reload.setRange(1, 15);
  reload.setValue(7);
  calculate();
  return section;
}

export const timerPage: Page = {
  form: "fTimer",
  slug: "timer",
  help: "timer",
  title: () => t("Timer calc"),
  build,
};
