// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Comparator Vref: the sixteen reference voltages of CVR<3:0> for a supply
// Vdd in the chosen range, and the span of both ranges. A valid Vdd and
// either range option end in CalcVref; an invalid Vdd is reported and leaves
// everything shown, the range option included.

import "./comparator.css";
import { type Request, engineCall, fieldNumber } from "../engine";
import { context, type Quantity, quantityText } from "../i18n";
import { CodeBar } from "../kit/codebar";
import { messageBox } from "../kit/dialog";
import { frame, h, option, result, resultList } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { tabChain } from "../kit/tab_chain";
import type { Page } from "./page";

const t = context("brevant::comparator::ComparatorWindow");

// The message box's caption: the program's title, in every language.
const AppTitle = "Talvik Brevant";
const Steps = 16;

interface Table {
  lowRange: Quantity;
  highRange: Quantity;
  table: string;
}

function build(): HTMLElement {
  const tVdd = new EntryField("tVdd", "decimal", t("Vdd"));
  tVdd.input.title = t("The supply voltage Vdd in volts");
  const ranges = [
    option("oVrefRange[1]", "oVrefRange", t("Low  (CVRR=1)"), t("The low range, CVRR = 1 (VRCON bit 5): Vref = CVR / 24 × Vdd")),
    option("oVrefRange[2]", "oVrefRange", t("High (CVRR=0)"), t("The high range, CVRR = 0 (VRCON bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd")),
  ];
  const [low, high] = ranges.map((r) => r.input);
  const tLabelLowRange = result("tLabelLowRange", t("Low  (CVRR=1)"));
  tLabelLowRange.title = t("The span of the low range, CVR = 0 to 15: 0 to 15 / 24 × Vdd");
  const tLabelHighRange = result("tLabelHighRange", t("High (CVRR=0)"));
  tLabelHighRange.title = t("The span of the high range, CVR = 0 to 15: Vdd / 4 to Vdd / 4 + 15 / 32 × Vdd");
  for (const span of [tLabelLowRange, tLabelHighRange]) span.classList.add("span");

  const tCVR = resultList("tCVR", t("CVR<3:0>"), Steps);
  tCVR.title = t("The CVR<3:0> bits of VRCON, 0 to 15");
  const tVref = resultList("tVref", t("Vref (Volt)"), Steps);
  tVref.title = t("The reference voltage each CVR<3:0> value gives in the chosen range");
  tCVR.id = "tCVR-list";
  tVref.id = "tVref-list";

  // The supply and range of the table shown, which the code bar sets up.
  let shown = { vdd: "", high: false };

  const bar = new CodeBar({
    request: (step: number): Request => ({ tool: "cvref", vdd: fieldNumber(shown.vdd), range: shown.high ? "high" : "low", step }),
    choices: () => Array.from({ length: Steps }, (_, step) => t("CVR = %1", step)),
    choiceName: t("CVR step"),
  });

  const valid = () => engineCall<boolean>("cvrefValidVdd", tVdd.text);

  function CalcVref(): void {
    tLabelLowRange.value = "";
    tLabelHighRange.value = "";
    shown = { vdd: tVdd.text, high: high.checked };
    const out = engineCall<Table>("cvrefTable", shown.vdd, shown.high);
    tLabelLowRange.value = quantityText(out.lowRange);
    tLabelHighRange.value = quantityText(out.highRange);
    tVref.value = out.table;
    bar.refresh();
  }

  tVdd.onValidate(async () => {
    if (valid()) {
      CalcVref();
      return;
    }
    await messageBox(AppTitle, t("Invalid Vdd"), "critical");
    tVdd.input.focus();
  });
  // A click that left an invalid Vdd has just been answered with the
  // message; the table keeps showing the last valid supply, and the option
  // that is on goes back to the range of that table.
  for (const range of [low, high])
    range.addEventListener("click", () => {
      if (valid()) CalcVref();
      else (shown.high ? high : low).checked = true;
    });

  const section = h(
    "section",
    { "data-form": "fComparator", class: "tool comparator" },
    h(
      "div",
      { class: "cvref-main" },
      h(
        "div",
        { class: "cvref-inputs" },
        frame(t("Vdd"), h("div", { class: "row" }, tVdd.input, h("span", {}, t("Volt")))),
        frame(t("Vref range"), h("div", { class: "cvref-ranges", role: "radiogroup" }, ranges[0].label, tLabelLowRange, ranges[1].label, tLabelHighRange)),
      ),
      h("fieldset", { class: "frame cvref-codes" }, h("legend", { "aria-hidden": "true" }, "\u00a0"), h("label", { for: tCVR.id, class: "heading" }, t("CVR<3:0>")), tCVR),
      frame(t("Results"), h("label", { for: tVref.id, class: "heading" }, t("Vref (Volt)")), tVref),
    ),
    bar.element,
  );
  bar.follow(section);
  tabChain([tVdd.input, low, high, tLabelLowRange, tLabelHighRange, tCVR, tVref, bar.deviceButton, bar.dialectList, bar.choiceList, bar.copyButton]);

  tCVR.value = engineCall<string>("cvrefCodes");
  low.checked = true;
  tVdd.text = "5";
  CalcVref();
  return section;
}

export const comparatorPage: Page = {
  form: "fComparator",
  slug: "comparator",
  help: "comparator",
  title: () => t("Comparator Vref"),
  build,
};
