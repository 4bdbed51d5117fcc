// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A window's Tab order on a page whose layout puts its controls in another
// order: Tab and Shift+Tab go from each control of the chain to the next (or
// the one before) that can take the focus, as the window's tab chain does.
// Past either end of the chain the browser's own order goes on.
//
// An option group is one stop, as in the windows: until one of its options
// has had the focus, Tab lands on the first option it meets in the chain,
// checked or not; from then on only on the option that had the focus last
// (a click or an arrow key moves it there too).

function canTakeFocus(control: HTMLElement): boolean {
  if ((control as HTMLInputElement).disabled) return false;
  return control.getClientRects().length > 0;
}

function groupOf(control: HTMLElement): string {
  return control instanceof HTMLInputElement && control.type === "radio" ? control.name : "";
}

export function tabChain(controls: readonly (HTMLElement | null | undefined)[]): void {
  const chain = controls.filter((c): c is HTMLElement => c !== null && c !== undefined);
  // The option of each group that had the focus last: the group's only stop.
  const stops = new Map<string, HTMLElement>();
  const isStop = (control: HTMLElement) => {
    const group = groupOf(control);
    const stop = group === "" ? undefined : stops.get(group);
    return stop === undefined || stop === control;
  };
  for (const control of chain) {
    const group = groupOf(control);
    if (group !== "") control.addEventListener("focusin", () => stops.set(group, control));
    control.addEventListener("keydown", (event) => {
      if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
      const step = event.shiftKey ? -1 : 1;
      for (let i = chain.indexOf(control) + step; i >= 0 && i < chain.length; i += step) {
        const next = chain[i];
        if (!canTakeFocus(next) || !isStop(next)) continue;
        event.preventDefault();
        next.focus();
        return;
      }
    });
  }
}
