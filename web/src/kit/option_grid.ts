// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The arrow keys in an option group, as in the windows: the options stand in
// a grid filled column by column, and an arrow key takes the focus to the
// option beside the focused one in its direction, or nowhere at the edge (no
// wrapping round). When the focused option was on, the one the focus goes to
// is clicked on, which runs its click rule.

export function optionGrid(options: readonly HTMLInputElement[], rows: number): void {
  const steps: Record<string, [number, number]> = {
    ArrowUp: [-1, 0],
    ArrowDown: [1, 0],
    ArrowLeft: [0, -1],
    ArrowRight: [0, 1],
  };
  options.forEach((option, index) => {
    option.addEventListener("keydown", (event) => {
      const step = steps[event.key];
      if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const row = (index % rows) + step[0];
      const column = Math.floor(index / rows) + step[1];
      const next = row >= 0 && row < rows && column >= 0 ? options[column * rows + row] : undefined;
      if (next === undefined || next.disabled) return;
      if (option.checked) next.click();
      next.focus();
    });
  });
}
