// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's numbers against fauvelin-export's, in node: for every case of
// cases.json the CSV of the page's core, compiled to WebAssembly, must be the tool's byte
// for byte; for a fit, the fitted run's, the page's core reading the observed counts and
// fitting them as the tool does.
// Usage: node --no-experimental-fetch same_numbers.mjs WEB_FOLDER FAUVELIN_EXPORT
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const [webFolder, exportTool] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const table = JSON.parse(readFileSync(join(here, "cases.json"), "utf8"));
const loadCore = createRequire(import.meta.url)(resolve(webFolder, "fauvelin-core.js"));
const core = await loadCore();

// The observed counts of a lesson as a teacher pastes them: calendar years, hares and lynx.
export function observedTable(lesson) {
    const text = readFileSync(join(here, "..", "..", lesson), "utf8");
    const value = key => [...text.matchAll(new RegExp(`^${key} = (.*)$`, "gm"))].map(m => m[1]);
    const first = Number(value("observed-first-year")[0] ?? 0);
    return "year,hares,lynx\n" + value("observed").map(row => {
        const [t, ...counts] = row.split(",").map(cell => cell.trim());
        return [String(first + Number(t)), ...counts].join(",");
    }).join("\n") + "\n";
}
// The numbers fauvelin-export --fit fits unless told to hold them, and the panel's name of each.
const FITTED = { a: "preyGrowth", b: "predation", c: "predatorDeath", d: "predatorGrowth",
                 N0: "prey", P0: "predator" };
const scratch = mkdtempSync(join(tmpdir(), "fvl-numbers-"));
process.on("exit", () => rmSync(scratch, { recursive: true, force: true }));

// The command line of fauvelin-export for a case.
export function exportArguments(c) {
    const p = { ...table.sample, ...c.panel };
    const args = ["--sample", "--prey", String(p.prey), "--prey-growth", String(p.preyGrowth),
                  "--predator", String(p.predator), "--predator-death", String(p.predatorDeath),
                  "--predation", String(p.predation), "--predator-growth", String(p.predatorGrowth),
                  "--years", String(p.years)];
    if (p.logistic) args.push("--logistic", "--capacity", String(p.capacity));
    if (p.alternate) args.push("--alternate");
    if (p.saturating) args.push("--holling", String(p.handlingTime));
    if (p.harvest)
        args.push("--harvest-prey", String(p.preyHarvest), "--harvest-predator", String(p.predatorHarvest));
    if (c.seed) args.push("--stochastic", c.seed);
    if (c.reference) args.push("--reference");
    if (c.fit) {
        const file = join(scratch, "observed.csv");
        writeFileSync(file, observedTable(c.fit));
        args.push("--observed", file, "--fit");
    }
    args.push("--every", String(c.every ?? 1), "--csv", "-");
    return args;
}

// The core computes exp and log itself (core/portable_math.h), so every case, the accurate
// solution's included, is the tool's to the byte.
function tool(c, extra) {
    return execFileSync(exportTool, exportArguments(c),
                        { env: { ...process.env, LC_ALL: "C", ...extra }, maxBuffer: 1 << 28,
                          stdio: ["ignore", "pipe", "ignore"] }).toString("utf8");
}
function firstDifference(page, text) {
    const pageLines = page.split("\n"), toolLines = text.split("\n");
    const at = pageLines.findIndex((line, i) => line !== toolLines[i]);
    const rows = pageLines.filter((line, i) => line !== toolLines[i]).length;
    return `${rows} rows differ, the first line ${at + 1}: page "${pageLines[at]}", tool "${toolLines[at]}"`;
}

let failed = 0;
for (const c of table.cases) {
    const panel = { ...table.sample, ...c.panel };
    const started = performance.now();
    if (c.fit) {
        const read = core.readObservations(observedTable(c.fit));
        const result = core.fit(panel, Object.keys(FITTED), read.times, read.preys, read.predators);
        for (const [name, key] of Object.entries(FITTED)) panel[key] = result.values[name];
    }
    const page = core.runCsv(panel, c.seed ?? "", c.every ?? 1, !!c.reference);
    const ms = performance.now() - started;
    const usual = tool(c, {});
    const same = page === usual && page.length > 0;
    if (!same) {
        failed++;
        console.log(`DIFFERENT ${c.name}: ${firstDifference(page, usual)}`);
    } else {
        console.log(`same  ${c.name}: ${page.split("\n").length - 2} rows, ${page.length} bytes, ` +
                    `${ms.toFixed(1)} ms`);
    }
}
// The reader's numbers in WebAssembly, read by the program's own reading there (its C++
// library has no from_chars of doubles), against JavaScript's, which rounds correctly too.
{
    let seed = 20261225n;
    const random = n => {
        seed = (seed * 6364136223846793005n + 1442695040888963407n) & ((1n << 64n) - 1n);
        return Number(seed >> 33n) % n;
    };
    const texts = [];
    // Beyond a double a number is refused, so the texts stay below 1e300.
    for (let i = 0; i < 20000; ++i) {
        let t = "";
        const digits = 1 + random(random(3) === 0 ? 30 : 17), point = random(digits + 2) - 1;
        for (let k = 0; k < digits; ++k) t += (k === point ? "." : "") + String(random(10));
        if (random(3) !== 0) t += (random(2) ? "e" : "E") + (random(2) ? "-" + random(340) : String(random(300 - digits)));
        texts.push(t);
    }
    const read = core.readObservations("t,prey\n" + texts.map((t, i) => `${i},${t}`).join("\n") + "\n");
    const wrong = read.problem ? texts : texts.filter((t, i) => !Object.is(read.preys[i], Number(t)));
    if (wrong.length) {
        failed++;
        console.log(`DIFFERENT the reader's numbers: ${read.problem ?? ""} ${read.cell ?? ""} ${wrong.length} of ${texts.length}, ` +
                    `the first "${wrong[0]}"`);
    } else {
        console.log(`same  the reader's numbers: ${texts.length} texts as JavaScript reads them`);
    }
}
process.exit(failed ? 1 : 0);
