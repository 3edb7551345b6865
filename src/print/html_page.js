// The table page's behaviour: the viewer's hover rule, properties panel, keys and type-to-find. Every
// fact about the table (places, moves, names, texts, colours) comes from the exporter; this script only
// follows the rules that join them. File texts go into the page as text, never as markup.
"use strict";
(() => {
    const table = JSON.parse(document.getElementById("table-data").textContent);
    const cells = table.cells; // cells[i - 1] is cell i
    const cell = (i) => cells[i - 1];
    const element = (i) => document.getElementById("c" + i);
    const quickInfo = document.getElementById("quick-info");
    const panel = document.getElementById("properties");
    const byLine = document.getElementById("by-line");
    const say = document.getElementById("say");
    const grid = document.getElementById("grid");
    const topics = [];
    const entries = [];
    for (let row = 1; row <= 8; ++row) {
        topics.push(document.getElementById("topic" + row));
        entries.push(document.getElementById("entry" + row));
    }

    // The grid: captions, names and descriptions, as text.
    for (let i = 1; i <= cells.length; ++i) {
        const c = cell(i);
        if (!c.v)
            continue;
        const e = element(i);
        e.textContent = c.c;
        if (c.n !== c.c)
            e.setAttribute("aria-label", c.n);
        if (c.d) {
            const detail = document.getElementById("d" + i);
            detail.textContent = c.d;
            e.setAttribute("aria-describedby", detail.id);
        }
    }
    topics.forEach((topic, k) => { topic.textContent = table.topics[k]; });
    byLine.textContent = table.byLine;

    let current = 0;
    let tabStop = 0;

    // The cell that Tab reaches: the current element, else the first visible cell.
    function moveTabStop()
    {
        const next = current && cell(current).v ? current : table.first;
        if (next === tabStop)
            return;
        if (tabStop)
            element(tabStop).tabIndex = -1;
        tabStop = next;
        if (tabStop)
            element(tabStop).tabIndex = 0;
    }

    // The properties panel: -1 hides it, 0 shows it, any other value leaves it as it is; its rows and
    // the by-line are written in every case. A row shows its text after one blank, as the viewer's do.
    function showElement(n)
    {
        current = n;
        const c = cell(n);
        if (c.k === -1)
            panel.hidden = true;
        else if (c.k === 0)
            panel.hidden = false;
        entries.forEach(
            (entry, k) => { entry.textContent = " " + (k === 7 ? c.p[k].replace(/\r\n/g, "\n") : c.p[k]); });
        moveTabStop();
    }

    // The hover rule: a cell that is not the current element shows its quick info and becomes current.
    function hover(i)
    {
        if (i === current)
            return;
        quickInfo.textContent = cell(i).q;
        showElement(i);
    }

    let keyboardCell = 0;
    function setKeyboardCell(i)
    {
        if (keyboardCell)
            element(keyboardCell).classList.remove("key");
        keyboardCell = i;
        if (i)
            element(i).classList.add("key");
    }

    // A key's move: the hover rule's steps, then the focus frame and the focus on the cell.
    function goTo(i)
    {
        hover(i);
        setKeyboardCell(i);
        element(i).focus();
    }

    // Enter and Space: the current element's eight texts, each after its topic, and the by-line.
    function readProperties()
    {
        const c = cell(current);
        if (cell(current).v && document.activeElement !== element(current))
            element(current).focus();
        const said = c.p.map((text, k) => table.spoken[k] + ": " + text.replace(/\s+/g, " ").trim());
        said.push(table.byLine);
        const line = document.createElement("p");
        line.textContent = said.join(". ");
        say.replaceChildren(line); // an addition, so that the same text is said again
    }

    // Type-to-find, over the visible cells in reading order from the one after `from`, wrapping round:
    // a caption that starts with the text, else a quick info that starts with it, else one that holds it
    // as a word; case is ignored.
    const rank = [];
    table.order.forEach((i, k) => { rank[i] = k; });
    function matching(from, text, includeFrom)
    {
        const quoted = text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
        const start = new RegExp("^" + quoted, "i");
        const word = new RegExp("(^|\\W)" + quoted + "(\\W|$)", "i");
        const tiers = [ (c) => start.test(c.c), (c) => start.test(c.q), (c) => word.test(c.q) ];
        const places = table.order.length;
        const first = from ? rank[from] + (includeFrom ? 0 : 1) : 0;
        for (const matches of tiers) {
            for (let step = 0; step < places; ++step) {
                const i = table.order[(first + step) % places];
                if (cell(i).v && matches(cell(i)))
                    return i;
            }
        }
        return 0;
    }

    let findText = "";
    let lastFindKey = -Infinity;
    function find(key, now)
    {
        if (now - lastFindKey >= 1000)
            findText = "";
        lastFindKey = now;
        findText += key;
        // One letter, or the same letter again, goes on to the next match; a longer text may still
        // match the current cell.
        const repeated = [...findText ].every((ch) => ch === findText[0]);
        const target = matching(current, repeated ? findText[0] : findText, !repeated);
        if (target)
            goTo(target);
    }

    const moves = { ArrowLeft : 0, ArrowRight : 1, ArrowUp : 2, ArrowDown : 3, Home : 4, End : 5 };
    grid.addEventListener("keydown", (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey)
            return;
        if (!event.shiftKey && event.key in moves) {
            event.preventDefault();
            const target = cell(current).m[moves[event.key]];
            if (target)
                goTo(target);
        } else if (!event.shiftKey && (event.key === "Enter" || event.key === " ")) {
            event.preventDefault();
            readProperties();
        } else if (event.key.length === 1 && /[\p{L}\p{N}]/u.test(event.key)) {
            event.preventDefault();
            find(event.key, performance.now());
        }
    });

    // The mouse: a real move onto a visible cell. A move event at the place of the last one (the page
    // laid out under a resting pointer) is not the mouse moving.
    let pointer = "";
    grid.addEventListener("mousemove", (event) => {
        const target = event.target.closest(".cell");
        if (!target || !grid.contains(target))
            return;
        const i = Number(target.id.slice(1));
        const place = i + " " + event.clientX + " " + event.clientY;
        if (place === pointer)
            return;
        pointer = place;
        setKeyboardCell(0);
        hover(i);
    });
    // A click gives the grid the keys without a focus frame, as a mouse user expects.
    let clicked = false;
    grid.addEventListener("mousedown", (event) => {
        event.preventDefault();
        clicked = true;
        if (tabStop)
            element(tabStop).focus({ preventScroll : true });
        clicked = false;
    });
    // Reached with Tab: the cell shows the frame that the keys show.
    grid.addEventListener("focusin", (event) => {
        if (!clicked && event.target.classList.contains("cell"))
            setKeyboardCell(Number(event.target.id.slice(1)));
    });

    // As the viewer starts: element 1 current, its texts in the panel, which is shown, and an empty
    // quick-info line.
    showElement(1);
    panel.hidden = false;
})();
