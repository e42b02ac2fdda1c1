// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files (.fvl), read and written as the desktop program reads and writes them: UTF-8,
// "Fauvelin lesson 1.0" (or 2.0 with saturating predation or harvesting) on the first line,
// then one "key = value" a line, numbers in the shortest form that reads back, with a full stop.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.lesson = (function () {
    var FORMAT = "Fauvelin lesson";
    // The keys in the order of a file: kind, required, the format that added it.
    var KEYS = [
        ["title", "text", false, 1], ["note", "text", false, 1],
        ["prey-name", "text", true, 1], ["prey", "number", true, 1],
        ["prey-growth", "number", true, 1], ["capacity", "number", true, 1],
        ["predator-name", "text", true, 1], ["predator", "number", true, 1],
        ["predator-death", "number", true, 1], ["predation", "number", true, 1],
        ["predator-growth", "number", true, 1], ["years", "whole", true, 1],
        ["logistic", "switch", true, 1], ["alternate", "switch", true, 1],
        ["interval-ms", "interval", true, 1],
        ["saturating", "switch", false, 2], ["handling-time", "number", false, 2],
        ["harvest", "switch", false, 2], ["prey-harvest", "number", false, 2],
        ["predator-harvest", "number", false, 2]];
    var ESCAPES = [["\\", "\\"], ["n", "\n"], ["r", "\r"], ["t", "\t"], ["s", " "]];
    var tr = function (text) { return Fvl.i18n.tr("LessonFile", text); };
    var arg = function () { return Fvl.i18n.arg.apply(null, arguments); };

    function empty() {
        var lesson = {};
        KEYS.forEach(function (k) {
            lesson[k[0]] = k[1] === "text" ? "" : k[1] === "switch" ? false : null;
        });
        lesson["interval-ms"] = 1000;
        lesson.observed = null;
        return lesson;
    }

    function escaped(text) {
        var first = 0, end = text.length;
        while (first < end && text[first] === " ") ++first;
        while (end > first && text[end - 1] === " ") --end;
        var out = "";
        for (var i = 0; i < text.length; ++i) {
            var c = text[i];
            var escape = ESCAPES.find(function (e) { return e[1] === c; });
            out += escape && (c !== " " || i < first || i >= end) ? "\\" + escape[0] : c;
        }
        return out;
    }
    function unescaped(text) {
        var out = "";
        for (var i = 0; i < text.length; ++i) {
            var escape = text[i] === "\\" && ESCAPES.find(function (e) { return e[0] === text[i + 1]; });
            if (escape) {
                out += escape[1];
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    function format(lesson) {
        return lesson.saturating || lesson.harvest ? 2 : 1;
    }
    // The file's text of a lesson.
    function write(lesson) {
        var version = format(lesson);
        var text = FORMAT + " " + version + ".0\n";
        KEYS.forEach(function (k) {
            if (k[3] > version) return;
            var v = lesson[k[0]], value;
            if (k[1] === "text") value = escaped(v || "");
            else if (k[1] === "switch") value = v ? "on" : "off";
            else if (v === null || v === undefined) value = "";
            else if (k[1] === "number") value = Fvl.core.shortest(v);
            else value = String(v);
            text += k[0] + (value === "" ? " =" : " = " + value) + "\n";
        });
        // Observed counts after the keys, as the desktop program writes them.
        var o = lesson.observed;
        if (o && o.firstYear !== null && o.firstYear !== undefined)
            text += "observed-first-year = " + Fvl.core.shortest(o.firstYear) + "\n";
        var count = function (v) { return isNaN(v) ? "" : " " + Fvl.core.shortest(v); };
        if (o) o.times.forEach(function (t, i) {
            text += "observed = " + Fvl.core.shortest(t) + "," + count(o.preys[i]) + "," + count(o.predators[i]) + "\n";
        });
        return text;
    }

    function trimmed(text) {
        return text.replace(/^[ \t]+|[ \t]+$/g, "");
    }
    function failure(message) {
        var error = new Error(message);
        error.lessonFile = true;
        return error;
    }

    // The lesson of a file's text; throws an Error whose message names the file and the line.
    function read(text, file) {
        if (text.charCodeAt(0) === 0xfeff) text = text.slice(1);
        if (!text.trim())
            throw failure(arg(tr("\"%1\" is empty: it is not a Fauvelin lesson."), file));
        if (text.indexOf("\0") >= 0)
            throw failure(arg(tr("\"%1\" is not a Fauvelin lesson: it holds binary data."), file));
        var lines = text.split("\n");
        var cut = lines[lines.length - 1] !== "";
        if (!cut) lines.pop();
        var header = /^Fauvelin lesson (\d{1,9})\.(\d{1,9})[ \t]*$/.exec(lines[0].replace(/\r$/, ""));
        if (!header || Number(header[1]) < 1)
            throw failure(arg(tr("\"%1\" is not a Fauvelin lesson: its first line must read \"%2\"."),
                              file, FORMAT + " 1.0"));
        if (Number(header[1]) > 2)
            throw failure(arg(tr("\"%1\" was written by a newer Fauvelin (lesson format %2.%3); " +
                                 "this one reads format %4."), file, header[1], header[2], 2));
        var lesson = empty(), seen = {}, observed = [], firstYear = null;
        var at = function (line, message) {
            return failure(arg(tr("\"%1\", line %2: %3"), file, line, message));
        };
        for (var i = 1; i < lines.length; ++i) {
            if (cut && i === lines.length - 1)
                throw at(i + 1, tr("the file is cut short: its last line does not end with a line break."));
            var content = trimmed(lines[i].replace(/\r$/, ""));
            if (!content || content[0] === "#") continue;
            var equals = content.indexOf("=");
            var key = equals < 0 ? "" : trimmed(content.slice(0, equals));
            if (!key)
                throw at(i + 1, arg(tr("\"%1\" is not of the form \"key = value\"."), content));
            var value = trimmed(content.slice(equals + 1));
            if (key === "observed") {
                observed.push({ line: i + 1, value: value });
                continue;
            }
            if (key === "observed-first-year") {
                firstYear = readValue("number", key, value, function (message) { return at(i + 1, message); });
                if (firstYear === null || !isFinite(firstYear))
                    throw at(i + 1, arg(tr("%1 must be a number, not \"%2\"."), key, value));
                continue;
            }
            var known = KEYS.find(function (k) { return k[0] === key; });
            if (!known) continue;
            if (seen[key])
                throw at(i + 1, arg(tr("%1 is given a second time (first on line %2)."), key, seen[key]));
            seen[key] = i + 1;
            lesson[key] = readValue(known[1], key, value, function (message) { return at(i + 1, message); });
        }
        KEYS.forEach(function (k) {
            if (k[2] && !seen[k[0]])
                throw failure(arg(tr("\"%1\" has no line for %2."), file, k[0]));
        });
        // The observed rows as the table of times and counts they are.
        if (observed.length) {
            var table = "t,prey,predator\n" + observed.map(function (o) { return o.value + "\n"; }).join("");
            var counts = Fvl.observations.read(table, file);
            if (counts.problem)
                throw at(counts.line >= 2 ? observed[counts.line - 2].line : observed[0].line,
                         Fvl.observations.reason(counts));
            if (firstYear !== null) counts.firstYear = firstYear;
            lesson.observed = counts;
        }
        return lesson;
    }
    function readValue(kind, key, value, fail) {
        if (kind === "text") return unescaped(value);
        if (kind === "switch") {
            if (value !== "on" && value !== "off")
                throw fail(arg(tr("%1 must be \"on\" or \"off\", not \"%2\"."), key, value));
            return value === "on";
        }
        if (value === "" && kind !== "interval") return null;
        var digits = value.replace(/^\+(?!-)/, "");
        if (kind === "number") {
            if (!/^-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$|^-?(inf|infinity|nan)$/i.test(digits))
                throw fail(arg(tr("%1 must be a number, not \"%2\"."), key, value));
            var number = Number(digits.replace(/^(-?)inf(inity)?$/i, "$1Infinity"));
            if (!isFinite(number) && !/inf|nan/i.test(digits))
                throw fail(arg(tr("%1 is out of range: \"%2\" is too large a number."), key, value));
            return number;
        }
        if (!/^-?\d+$/.test(digits))
            throw fail(arg(tr("%1 must be a whole number, not \"%2\"."), key, value));
        var whole = Number(digits);
        if (whole > 2147483647 || whole < -2147483648)
            throw fail(arg(tr("%1 is out of range: \"%2\" is too large a number."), key, value));
        return whole;
    }

    // A lesson's text in an address: base64url of its UTF-8 bytes, and back.
    function toFragment(text) {
        var bytes = new TextEncoder().encode(text), binary = "";
        bytes.forEach(function (b) { binary += String.fromCharCode(b); });
        return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
    }
    function fromFragment(fragment) {
        var binary = atob(fragment.replace(/-/g, "+").replace(/_/g, "/"));
        var bytes = new Uint8Array(binary.length);
        for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
        return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    }

    return { empty: empty, write: write, read: read, toFragment: toFragment,
             fromFragment: fromFragment };
})();
