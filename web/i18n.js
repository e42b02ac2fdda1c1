// SPDX-License-Identifier: GPL-3.0-or-later
// The page's languages: the program's translation catalogues, converted at build time into
// FAUVELIN_LANGUAGES, looked up by context and English text as the program looks them up.
// English is the text itself. Numbers are written in the chosen language's format.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.i18n = (function () {
    var languages = window.FAUVELIN_LANGUAGES || {};
    var current = "en";

    function available() {
        return ["en"].concat(Object.keys(languages).sort());
    }
    // The language of the browser when the page has it, else English.
    function fromBrowser() {
        var wanted = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language || "en"];
        for (var i = 0; i < wanted.length; ++i) {
            var code = String(wanted[i]).toLowerCase().split("-")[0];
            if (available().indexOf(code) >= 0)
                return code;
        }
        return "en";
    }
    // A caption of the program: its translation, with the menus' & of a shortcut key taken out.
    function tr(context, text) {
        var table = languages[current];
        var found = table && table[context + "\u0004" + text];
        return stripAccelerator(found || text);
    }
    function stripAccelerator(text) {
        return text.replace(/&(&|(?=\S))/g, function (match, next) { return next === "&" ? "&" : ""; });
    }
    // %1, %2, ... replaced by the arguments in turn.
    function arg(text) {
        var values = Array.prototype.slice.call(arguments, 1);
        return text.replace(/%(\d)/g, function (match, n) {
            var value = values[Number(n) - 1];
            return value === undefined ? match : String(value);
        });
    }
    function locale() {
        return current === "en" ? "en-US" : current;
    }
    // A number as the user reads it: grouping off, as the program writes its readouts.
    function number(value, decimals) {
        var options = { useGrouping: false };
        if (decimals !== undefined) {
            options.minimumFractionDigits = decimals;
            options.maximumFractionDigits = decimals;
        } else {
            options.maximumSignificantDigits = 6;
        }
        return new Intl.NumberFormat(locale(), options).format(value);
    }
    function decimalSeparator() {
        return new Intl.NumberFormat(locale()).format(1.5).charAt(1);
    }
    // The text of an edit as a number, in the user's format (the decimal point is accepted
    // too); NaN when it is none.
    function readNumber(text) {
        var t = String(text).trim();
        if (decimalSeparator() === ",")
            t = t.replace(",", ".");
        if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t))
            return NaN;
        return Number(t);
    }
    // A number written back into an edit in the user's format, with every digit it has.
    function editText(value) {
        var text = Fvl.core ? Fvl.core.shortest(value) : String(value);
        return decimalSeparator() === "," ? text.replace(".", ",") : text;
    }
    function set(code) {
        current = available().indexOf(code) >= 0 ? code : "en";
        document.documentElement.lang = current;
        var nodes = document.querySelectorAll("[data-tr]");
        for (var i = 0; i < nodes.length; ++i)
            translateNode(nodes[i]);
    }
    function translateNode(node) {
        var key = node.getAttribute(Fvl.alternate && node.hasAttribute("data-tr-alternate")
                                        ? "data-tr-alternate" : "data-tr");
        var bar = key.indexOf("|");
        node.textContent = tr(key.slice(0, bar), key.slice(bar + 1));
    }
    return { available: available, fromBrowser: fromBrowser, tr: tr, arg: arg, number: number,
             readNumber: readNumber, editText: editText, set: set, locale: locale,
             translateNode: translateNode,
             current: function () { return current; } };
})();
