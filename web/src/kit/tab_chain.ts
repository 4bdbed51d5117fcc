// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A window's Tab order on a page whose layout puts its controls in another
// order: Tab and Shift+Tab go from each control of the chain to the next (or
// the one before) that can take the focus, as the window's tab chain does.
// As in the windows, an option group is one stop: from an option, Tab goes
// past the other options of its group, and into a group it lands on the
// group's first option in the direction of travel, checked or not. Past
// either end of the chain the browser's own order goes on.

function canTakeFocus(control: HTMLElement): boolean {
  if ((control as HTMLInputElement).disabled) return false;
  return control.getClientRects().length > 0;
}

function sameGroup(a: HTMLElement, b: HTMLElement): boolean {
  return a instanceof HTMLInputElement && b instanceof HTMLInputElement && a.type === "radio" && b.type === "radio" && a.name !== "" && a.name === b.name;
}

export function tabChain(controls: readonly (HTMLElement | null | undefined)[]): void {
  const chain = controls.filter((c): c is HTMLElement => c !== null && c !== undefined);
  for (const control of chain) {
    control.addEventListener("keydown", (event) => {
      if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
      const step = event.shiftKey ? -1 : 1;
      for (let i = chain.indexOf(control) + step; i >= 0 && i < chain.length; i += step) {
        const next = chain[i];
        if (!canTakeFocus(next) || sameGroup(control, next)) continue;
        event.preventDefault();
        next.focus();
        return;
      }
    });
  }
}
