// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts in the page: read by the core's reader, as the desktop program reads a table
// or a lesson's "observed" lines, with its reasons for a table it cannot read, and written
// back as a table for the box they are pasted into.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.observations = (function () {
    var f = function (text) { return Fvl.i18n.tr("ObservationsFile", text); };
    var arg = function () { return Fvl.i18n.arg.apply(null, arguments); };

    // Why the core's reader refused a table, as the desktop program says it.
    function reason(read) {
        var cell = read.cell;
        switch (read.problem) {
        case "empty": return f("it holds no row of numbers.");
        case "not-a-table":
            return cell === "" ? f("it is not a table of times and counts.")
                : arg(f("\"%1\" is not a row of the table: a table has a column of times and one of counts, " +
                        "separated by commas, semicolons or tabs, and no more cells in a row than names in its first line."), cell);
        case "no-counts": return f("it has times but no counts of either species.");
        case "not-a-number": return arg(f("\"%1\" is not a number."), cell);
        case "negative-count": return arg(f("a count cannot be negative (\"%1\")."), cell);
        case "negative-time": return arg(f("the time lies before the run's start (\"%1\")."), cell);
        case "time-backwards":
            return arg(f("the time goes backwards or repeats (\"%1\"): each row must come after the one before."), cell);
        case "time-missing": return arg(f("counts without a time (\"%1\")."), cell);
        case "too-large": return f("it is larger than 1 MiB or 100000 rows: it is not a table of observations.");
        case "not-utf8": return f("the text is not UTF-8.");
        }
        return "";
    }
    // The counts of a table's text: {times, preys, predators, firstYear}, NaN for a gap; or
    // {problem, line, cell, message}, the message naming the source and the line.
    function read(text, source) {
        var r = Fvl.core.readObservations(text);
        if (r.problem) {
            r.message = r.line > 0 ? arg(f("\"%1\", line %2: %3"), source, r.line, reason(r))
                                   : arg(f("\"%1\": %2"), source, reason(r));
            return r;
        }
        return { times: Array.from(r.times), preys: Array.from(r.preys), predators: Array.from(r.predators),
                 firstYear: r.firstYear };
    }
    // The rows {t, prey, predator} the plots mark.
    function rows(o) {
        return o ? o.times.map(function (t, i) { return { t: t, prey: o.preys[i], predator: o.predators[i] }; }) : null;
    }
    // The counts as a table that reads back to them: calendar years where they began at one.
    function table(o) {
        var number = function (v) { return isNaN(v) ? "" : Fvl.core.shortest(v); };
        var lines = [o.firstYear === null || o.firstYear === undefined ? "t,prey,predator" : "year,prey,predator"];
        o.times.forEach(function (t, i) {
            var time = o.firstYear === null || o.firstYear === undefined ? t : o.firstYear + t;
            lines.push([number(time), number(o.preys[i]), number(o.predators[i])].join(","));
        });
        return lines.join("\n") + "\n";
    }
    return { reason: reason, read: read, rows: rows, table: table };
})();
