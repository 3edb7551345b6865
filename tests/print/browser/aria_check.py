"""An accessibility check of a loaded page, run in the page: the rules of axe-core that such a page can
break, for Debian 12 packages no axe-core. Evaluated, it gives a list of problems, empty when none.

It checks the document (language, title, a first-level heading, unique ids, everything inside
landmarks), ARIA (known roles and attributes, attributes the role allows, references that resolve, the
grid's rows and cells in their required context, indexes within the counts, nothing focusable under
aria-hidden), the keyboard (no positive tabindex, every focusable element named, a scrolling region
reachable) and the contrast of text with its background (WCAG 2, 4.5 : 1).
"""

ARIA_CHECK = r"""
(() => {
    const problems = [];
    const say = (text, e) => problems.push(text + (e ? " at " + (e.id ? "#" + e.id : e.tagName.toLowerCase()) : ""));
    const shown = (e) => {
        for (let n = e; n && n.nodeType === 1; n = n.parentElement) {
            const s = getComputedStyle(n);
            if (n.hidden || s.display === "none" || (n === e && s.visibility === "hidden") || n.getAttribute("aria-hidden") === "true")
                return false;
        }
        return getComputedStyle(e).visibility !== "hidden";
    };

    if (!/^[a-z]{2,3}(-[A-Za-z0-9]+)*$/.test(document.documentElement.lang))
        say("the page has no valid lang");
    if (!document.title.trim())
        say("the page has no title");
    if (!document.querySelector("h1"))
        say("the page has no first-level heading");
    const ids = new Set();
    for (const e of document.querySelectorAll("[id]")) {
        if (ids.has(e.id))
            say("duplicate id", e);
        ids.add(e.id);
    }

    const global = ["aria-atomic", "aria-busy", "aria-controls", "aria-current", "aria-describedby", "aria-details",
        "aria-disabled", "aria-flowto", "aria-hidden", "aria-keyshortcuts", "aria-label", "aria-labelledby", "aria-live",
        "aria-owns", "aria-relevant", "aria-roledescription"];
    const allowed = {
        "": [], grid: ["aria-rowcount", "aria-colcount", "aria-activedescendant", "aria-multiselectable", "aria-readonly"],
        row: ["aria-rowindex", "aria-selected", "aria-level", "aria-expanded"],
        gridcell: ["aria-colindex", "aria-rowindex", "aria-selected", "aria-readonly", "aria-required"],
        region: [], textbox: ["aria-readonly", "aria-multiline", "aria-placeholder", "aria-required", "aria-activedescendant"],
    };
    for (const e of document.querySelectorAll("*")) {
        const role = e.getAttribute("role") || "";
        if (!(role in allowed)) {
            say("unknown or unexpected role " + role, e);
            continue;
        }
        for (const a of e.getAttributeNames()) {
            if (a.startsWith("aria-") && !global.includes(a) && !allowed[role].includes(a))
                say(a + " is not allowed on role '" + role + "'", e);
        }
        for (const a of ["aria-labelledby", "aria-describedby", "aria-controls", "aria-owns"]) {
            for (const id of (e.getAttribute(a) || "").split(/\s+/).filter(Boolean))
                if (!document.getElementById(id))
                    say(a + " names no element " + id, e);
        }
        const tabindex = e.getAttribute("tabindex");
        if (tabindex !== null && Number(tabindex) > 0)
            say("positive tabindex", e);
        if (e.getAttribute("aria-hidden") === "true" && e.querySelector("[tabindex], a[href], button, input, select, textarea"))
            say("something focusable under aria-hidden", e);
    }

    // The grid: rows in a grid, cells in a row, at least one of each, indexes within the counts.
    for (const grid of document.querySelectorAll("[role=grid]")) {
        const rows = grid.querySelectorAll("[role=row]");
        if (!rows.length)
            say("a grid without rows", grid);
        const rowCount = Number(grid.getAttribute("aria-rowcount"));
        const colCount = Number(grid.getAttribute("aria-colcount"));
        for (const row of rows) {
            const index = Number(row.getAttribute("aria-rowindex"));
            if (!(index >= 1 && index <= rowCount))
                say("aria-rowindex outside the grid", row);
            if (![...row.querySelectorAll("[role=gridcell]")].some(shown))
                say("a row without a visible cell", row);
        }
        for (const cell of grid.querySelectorAll("[role=gridcell]")) {
            const index = Number(cell.getAttribute("aria-colindex"));
            if (!(index >= 1 && index <= colCount))
                say("aria-colindex outside the grid", cell);
        }
        const stops = [...grid.querySelectorAll("[tabindex]")].filter((e) => e.tabIndex >= 0);
        if (stops.length !== 1)
            say("the grid has " + stops.length + " tab stops, not one", grid);
    }
    for (const cell of document.querySelectorAll("[role=gridcell]")) {
        if (!cell.parentElement || cell.parentElement.getAttribute("role") !== "row")
            say("a cell outside a row", cell);
    }
    for (const row of document.querySelectorAll("[role=row]")) {
        if (!row.closest("[role=grid]"))
            say("a row outside a grid", row);
    }

    // Names: every element the keys reach, and every region.
    const name = (e) => (e.getAttribute("aria-label") || "").trim()
        || (e.getAttribute("aria-labelledby") || "").split(/\s+/).filter(Boolean).map((id) => document.getElementById(id)?.textContent || "").join(" ").trim()
        || (["gridcell", ""].includes(e.getAttribute("role") || "") ? e.textContent.trim() : "");
    for (const e of document.querySelectorAll("[tabindex], [role=region], section")) {
        if (!shown(e) || e.tabIndex < 0 && e.matches("[role=gridcell]"))
            continue;
        if (!name(e) && !e.matches("[role=gridcell]"))
            say("no accessible name", e);
    }
    for (const e of document.querySelectorAll("*")) {
        const s = getComputedStyle(e);
        if (["auto", "scroll"].includes(s.overflowY) && e.scrollHeight > e.clientHeight && shown(e)
            && e.tabIndex < 0 && !e.querySelector("[tabindex]"))
            say("a scrolling region the keys cannot reach", e);
    }

    // Every text inside a landmark.
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let t = walker.nextNode(); t; t = walker.nextNode()) {
        const parent = t.parentElement;
        if (t.textContent.trim() && !["SCRIPT", "STYLE"].includes(parent.tagName) && shown(parent)
            && !parent.closest("main, [role=main], [role=region], nav, header, footer, aside"))
            say("text outside the landmarks", parent);
    }

    // Contrast of each shown text with what lies under it.
    const rgb = (text) => (text.match(/[\d.]+/g) || []).map(Number);
    const luminance = ([r, g, b]) => {
        const lin = (v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    const background = (e) => {
        for (let n = e; n; n = n.parentElement) {
            const c = rgb(getComputedStyle(n).backgroundColor);
            if (c.length === 3 || (c.length === 4 && c[3] === 1))
                return c.slice(0, 3);
        }
        return [255, 255, 255];
    };
    for (const e of document.body.querySelectorAll("*")) {
        if (![...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) || !shown(e))
            continue;
        const [a, b] = [luminance(rgb(getComputedStyle(e).color).slice(0, 3)), luminance(background(e))];
        const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        if (ratio < 4.5)
            say("contrast " + ratio.toFixed(2) + " : 1", e);
    }
    return problems;
})()
"""
