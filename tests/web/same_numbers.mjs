// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's numbers against fauvelin-export's, in node: for every case of
// cases.json the CSV of the page's core, compiled to WebAssembly, must be the tool's byte
// for byte.
// Usage: node --no-experimental-fetch same_numbers.mjs WEB_FOLDER FAUVELIN_EXPORT
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const [webFolder, exportTool] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const table = JSON.parse(readFileSync(join(here, "cases.json"), "utf8"));
const loadCore = createRequire(import.meta.url)(resolve(webFolder, "fauvelin-core.js"));
const core = await loadCore();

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
process.exit(failed ? 1 : 0);
