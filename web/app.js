// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the panel with its rules, Start/Pause/Stop over the field and the readouts, the
// graph with its views, kept runs, the accurate solution, the sliders, the fit and lessons.
// Every number is the core's; this file only reads the panel and shows what the core gives.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.app = (function () {
    var $ = function (id) { return document.getElementById(id); };
    var tr = function (context, text) { return Fvl.i18n.tr(context, text); };
    var arg = function () { return Fvl.i18n.arg.apply(null, arguments); };
    var web = function (text) { return tr("WebPage", text); };
    var NUMBER_KEYS = ["prey", "prey-growth", "capacity", "predator", "predator-death", "predation",
                       "predator-growth", "handling-time", "prey-harvest", "predator-harvest"];
    var SWITCHES = ["logistic", "alternate", "saturating", "harvest"];
    var SAMPLE = { "prey": 35, "prey-growth": 0.55, "predator": 5, "predator-death": 0.84,
                   "predator-growth": 0.028, "predation": 0.026, "years": 20 };
    var state = { run: null, panel: null, kept: [], view: "time", reference: null, observations: null, observed: null,
                  playing: false, paused: false, sample: 0, timer: 0, started: 0, pausedAt: 0,
                  year: -1, title: "", note: "", lastDraw: 0 };

    function edit(key) { return document.querySelector('[data-key="' + key + '"]'); }
    function captionOf(key) {
        var input = edit(key);
        var label = document.querySelector('label[for="' + input.id + '"]');
        return label ? label.textContent.replace(/:$/, "") : key;
    }
    function say(text) { $("message").textContent = text; }

    // The panel's numbers, or null after the message of the first edit or rule that fails.
    function readPanel() {
        say("");
        var panel = { years: 0 };
        var names = { prey: "prey", "prey-growth": "preyGrowth", capacity: "capacity",
                      predator: "predator", "predator-death": "predatorDeath", predation: "predation",
                      "predator-growth": "predatorGrowth", "handling-time": "handlingTime",
                      "prey-harvest": "preyHarvest", "predator-harvest": "predatorHarvest" };
        SWITCHES.forEach(function (key) { panel[key] = edit(key).checked; });
        for (var i = 0; i < NUMBER_KEYS.length; ++i) {
            var key = NUMBER_KEYS[i], input = edit(key);
            panel[names[key]] = 0;
            if (input.closest(".row").hidden || input.value.trim() === "") continue;
            var value = Fvl.i18n.readNumber(input.value);
            if (isNaN(value)) {
                say(arg(tr("TfFvl", "%1: \"%2\" is not a number. Write a number like %3."),
                        captionOf(key), input.value, Fvl.i18n.number(0.5, 1)));
                input.focus();
                return null;
            }
            panel[names[key]] = value;
        }
        var years = edit("years").value.trim();
        if (years !== "") {
            if (!/^[+-]?\d+$/.test(years) || Math.abs(Number(years)) > 2147483647) {
                say(arg(tr("TfFvl", "%1: \"%2\" is not a whole number. Write a whole number like %3."),
                        captionOf("years"), years, "20"));
                edit("years").focus();
                return null;
            }
            panel.years = Number(years);
        }
        var check = Fvl.core.checkPanel(panel);
        if (check.rule) {
            say(tr("ParameterRules", check.rule));
            edit(check.edit).focus();
            return null;
        }
        if (check.warning)
            say(tr("ParameterRules", "Single species model") + ": " + tr("ParameterRules", check.warning));
        return panel;
    }

    function seed() {
        var text = $("seed").value.trim();
        if (!/^\d{1,20}$/.test(text) || BigInt(text) > 18446744073709551615n) {
            say(arg(tr("TfFvl", "The seed must be a whole number from 0 to %1."), "18446744073709551615"));
            $("seed").focus();
            return null;
        }
        return text;
    }

    // The run of the panel: the Euler run, or the stochastic run of the seed.
    function compute() {
        var panel = readPanel();
        if (!panel) return false;
        var run;
        if ($("stochastic").checked) {
            var s = seed();
            if (s === null) return false;
            run = Fvl.core.stochasticRun(panel, s);
            run.seed = s;
            if (run.end !== "complete") say(stochasticEnd(run));
        } else {
            run = Fvl.core.eulerRun(panel);
        }
        state.panel = panel;
        state.run = run;
        state.reference = $("reference").checked ? Fvl.core.referenceRun(panel) : null;
        return true;
    }

    // Why a stochastic run stopped before its end, as the program says it.
    function stochasticEnd(run) {
        var m = function (text) { return tr("StochasticMessages", text); };
        var at = run.times.length ? Fvl.i18n.number(run.times[run.times.length - 1], 2) : "";
        if (run.end === "too-large")
            return arg(m("The stochastic run counts every animal: it takes initial populations of at most %1."),
                       Fvl.i18n.number(1e15));
        var last = run.predators.length - 1;
        if (run.predators[0] > 0 && run.predators[last] === 0 && run.preys[last] > 0)
            return arg(m("The stochastic run stops at %1 years: it would take more than %2 births and deaths. " +
                         "The predators have died out, and the prey multiply without them."), at, run.events);
        return arg(m("The stochastic run stops at %1 years: it would take more than %2 births and deaths. " +
                     "Populations this large follow the equations closely."), at, run.events);
    }

    function names() {
        return { prey: edit("prey-name").value.trim() || tr("ParameterRules", "prey"),
                 predator: edit("predator-name").value.trim() || tr("ParameterRules", "predator") };
    }

    // --- The graph ------------------------------------------------------------------------

    function draw() {
        if (!state.run) return;
        var n = names();
        var view = { run: state.run, panel: state.panel, years: state.panel.years, kept: state.kept,
                     reference: state.reference, observations: state.observations,
                     preyName: n.prey, predatorName: n.predator };
        var canvas = $("plot");
        var result = state.view === "phase" ? Fvl.plot.phase(canvas, view) : Fvl.plot.time(canvas, view);
        $("captions").textContent = graphTitle(n);
        $("plot-description").textContent = describe(n, result);
        state.lastDraw = performance.now();
    }
    function graphTitle(n) {
        var r = state.run;
        if (r.preys[0] === 0) return arg(tr("GraphCaptions", "Predator-prey model: %1 (no prey)."), n.predator);
        if (r.predators[0] === 0) return arg(tr("GraphCaptions", "Predator-prey model: %1 (no predator)."), n.prey);
        var title = arg(tr("GraphCaptions", "Predator-prey model: %1 and %2."), n.prey, n.predator);
        return r.seed === undefined ? title : title + arg(tr("TfFvl", "   stochastic run, seed %1"), r.seed);
    }
    function range(values) {
        var low = Infinity, high = -Infinity;
        for (var i = 0; i < values.length; ++i) {
            if (values[i] < low) low = values[i];
            if (values[i] > high) high = values[i];
        }
        return [low, high];
    }
    // The plot in words, for those who do not see it.
    function describe(n, result) {
        var r = state.run, num = Fvl.i18n.number;
        if (state.view === "phase") {
            if (!result) return tr("PhasePlot", "A run with a single species has no phase plane.");
            var text = tr("TfFvlG", "Phase plane: predators against prey") + ". ";
            if (result.equilibrium)
                text += Fvl.plot.equilibriumText(result.equilibrium) + "; " +
                        Fvl.plot.stabilityText(result.equilibrium) + ".";
            return text;
        }
        var parts = [arg(web("Populations against time over %1 years."), num(state.panel.years, 0))];
        if (r.preys[0] !== 0) {
            var p = range(r.preys);
            parts.push(arg(web("%1 between %2 and %3, %4 at the end."), n.prey, num(p[0]), num(p[1]),
                           num(r.preys[r.preys.length - 1])));
        }
        if (r.predators[0] !== 0) {
            var q = range(r.predators);
            parts.push(arg(web("%1 between %2 and %3, %4 at the end."), n.predator, num(q[0]), num(q[1]),
                           num(r.predators[r.predators.length - 1])));
        }
        if (state.kept.length) parts.push(arg(web("Kept runs: %1."), state.kept.length));
        if (state.observations) parts.push(arg(web("Observed counts: %1 rows, marked by circles and squares."), state.observations.length));
        if (state.reference) parts.push(tr("TfFvlG", "Show accurate solution") + ".");
        return parts.join(" ");
    }
    function showGraph() {
        stopRun();
        if (!compute()) return;
        $("graph-section").hidden = false;
        buildSliders();
        draw();
    }
    function setView(view) {
        state.view = view;
        $("time-view").setAttribute("aria-pressed", String(view === "time"));
        $("phase-view").setAttribute("aria-pressed", String(view === "phase"));
        draw();
    }

    // --- Sliders: a change of a rate runs the model again and repaints the plot at once ---

    var SLIDERS = [["prey-growth", "a"], ["predation", "b"], ["predator-death", "c"], ["predator-growth", "d"],
                   ["capacity", "K"]];
    function buildSliders() {
        var box = $("sliders");
        box.querySelectorAll(".slider").forEach(function (node) { node.remove(); });
        SLIDERS.forEach(function (s) {
            var input = edit(s[0]);
            if (input.closest(".row").hidden) return;
            var base = Fvl.i18n.readNumber(input.value);
            if (!(base > 0)) return;
            var row = document.createElement("div");
            row.className = "slider";
            var label = document.createElement("label");
            label.htmlFor = "slider-" + s[0];
            label.textContent = captionOf(s[0]);
            var slider = document.createElement("input");
            slider.type = "range";
            slider.id = "slider-" + s[0];
            slider.min = "0"; slider.max = "200"; slider.step = "1"; slider.value = "100";
            var output = document.createElement("output");
            output.htmlFor = slider.id;
            // A fitted value has every digit in its edit; beside the slider, six are enough.
            var shown = function (text) { return Fvl.i18n.number(Fvl.i18n.readNumber(text)); };
            output.textContent = shown(input.value);
            // From a quarter to four times the value the graph was drawn with.
            var valueAt = function (position) { return Number((base * Math.pow(4, (position - 100) / 100)).toPrecision(3)); };
            slider.setAttribute("aria-valuetext", output.textContent);
            slider.addEventListener("input", function () {
                var value = valueAt(Number(slider.value));
                input.value = Fvl.i18n.editText(value);
                output.textContent = shown(input.value);
                slider.setAttribute("aria-valuetext", output.textContent);
                if (compute()) draw();
            });
            row.appendChild(label); row.appendChild(slider); row.appendChild(output);
            box.appendChild(row);
        });
    }

    // --- Start, Pause and Stop over the field ----------------------------------------------

    function intervalMs() {
        var seconds = Fvl.i18n.readNumber($("interval").value);
        return seconds > 0 ? seconds * 1000 : 1000;
    }
    function startOrStop() {
        if (state.playing) { stopRun(); return; }
        if (!compute()) return;
        state.playing = true;
        state.paused = false;
        state.started = performance.now();
        state.sample = 0;
        state.year = -1;
        $("start").textContent = tr("TfFvl", "Stop");
        $("pause").disabled = false;
        $("pause").textContent = tr("TfFvl", "Pause");
        tick();
    }
    function pauseOrResume() {
        if (!state.playing) return;
        if (state.paused) {
            state.paused = false;
            state.started += performance.now() - state.pausedAt;
            $("pause").textContent = tr("TfFvl", "Pause");
            tick();
        } else {
            state.paused = true;
            state.pausedAt = performance.now();
            clearTimeout(state.timer);
            $("pause").textContent = tr("TfFvl", "Resume");
        }
    }
    function stopRun() {
        clearTimeout(state.timer);
        if (!state.playing) return;
        state.playing = false;
        state.paused = false;
        $("start").textContent = tr("TfFvl", "Start");
        $("pause").textContent = tr("TfFvl", "Pause");
        $("pause").disabled = true;
    }
    function tick() {
        if (!state.playing || state.paused) return;
        var run = state.run, last = run.times.length - 1;
        var samplesPerYear = 240;
        var sample = Math.min(last, Math.floor((performance.now() - state.started) / intervalMs() * samplesPerYear));
        state.sample = sample;
        Fvl.field.draw($("field"), run, sample);
        var year = Math.floor(sample / samplesPerYear);
        if (year !== state.year || sample === last) {
            state.year = year;
            readouts(sample);
        }
        if (sample >= last) { stopRun(); return; }
        state.timer = setTimeout(tick, 40);
    }
    // The readouts, once a simulated year: the time, both populations and their change over
    // the past year.
    function readouts(sample) {
        var r = state.run, num = Fvl.i18n.number, before = Math.max(0, sample - 240);
        $("read-t").textContent = num(r.times[sample], 0);
        $("read-n").textContent = num(Math.round(r.preys[sample]), 0);
        $("read-dn").textContent = num(Math.round(r.preys[sample] - r.preys[before]), 0);
        $("read-p").textContent = num(Math.round(r.predators[sample]), 0);
        $("read-dp").textContent = num(Math.round(r.predators[sample] - r.predators[before]), 0);
    }

    // --- Lessons ---------------------------------------------------------------------------

    function fillPanel(values) {
        NUMBER_KEYS.concat(["years"]).forEach(function (key) {
            var v = values[key];
            edit(key).value = v === null || v === undefined ? "" : key === "years" ? String(v) : Fvl.i18n.editText(v);
        });
        edit("prey-name").value = values["prey-name"] || "";
        edit("predator-name").value = values["predator-name"] || "";
        SWITCHES.forEach(function (key) { edit(key).checked = !!values[key]; });
        $("interval").value = Fvl.i18n.editText((values["interval-ms"] || 1000) / 1000);
        state.title = values.title || "";
        state.note = values.note || "";
        showLesson();
        settingsChanged();
    }
    function showLesson() {
        $("lesson-title").hidden = !state.title;
        $("lesson-title").textContent = state.title ? arg(tr("TfFvl", "Lesson: %1"), state.title) : "";
        $("lesson-note").textContent = state.note;
        document.title = state.title ? state.title + " - Fauvelin" : "Fauvelin";
    }
    function sample() {
        stopRun();
        var values = Fvl.lesson.empty();
        Object.keys(SAMPLE).forEach(function (k) { values[k] = SAMPLE[k]; });
        values["prey-name"] = tr("SampleSet", "hare");
        values["predator-name"] = tr("SampleSet", "lynx");
        fillPanel(values);
        say("");
    }
    function lessonFromPanel() {
        var lesson = Fvl.lesson.empty();
        lesson.title = state.title;
        lesson.note = state.note;
        lesson["prey-name"] = edit("prey-name").value.trim();
        lesson["predator-name"] = edit("predator-name").value.trim();
        for (var i = 0; i < NUMBER_KEYS.length; ++i) {
            var key = NUMBER_KEYS[i], text = edit(key).value.trim();
            if (text === "") continue;
            var value = Fvl.i18n.readNumber(text);
            if (isNaN(value)) {
                say(arg(tr("TfFvl", "%1: \"%2\" is not a number. Write a number like %3."),
                        captionOf(key), text, Fvl.i18n.number(0.5, 1)));
                edit(key).focus();
                return null;
            }
            lesson[key] = value;
        }
        var years = edit("years").value.trim();
        lesson.years = years === "" ? null : Number(years);
        SWITCHES.forEach(function (key) { lesson[key] = edit(key).checked; });
        lesson["interval-ms"] = Math.round(intervalMs());
        lesson.observed = state.observed;
        return lesson;
    }
    function openText(text, file) {
        try {
            stopRun();
            var lesson = Fvl.lesson.read(text, file);
            fillPanel(lesson);
            setObserved(lesson.observed);
            say("");
            return true;
        } catch (error) {
            say(error.message);
            return false;
        }
    }
    function openFile(file) {
        if (!file) return;
        file.text().then(function (text) { openText(text, file.name); });
    }
    function fileName() {
        return (state.title || tr("TfFvl", "lesson")).replace(/[\\/:*?"<>|]+/g, "-") + ".fvl";
    }
    function save() {
        var lesson = lessonFromPanel();
        if (!lesson) return null;
        var text = Fvl.lesson.write(lesson);
        download(text, fileName(), "text/plain;charset=utf-8");
        return text;
    }
    function share() {
        var lesson = lessonFromPanel();
        if (!lesson) return null;
        var address = location.href.split("#")[0] + "#lesson=" + Fvl.lesson.toFragment(Fvl.lesson.write(lesson));
        history.replaceState(null, "", address);
        $("share-link").hidden = false;
        $("share-address").value = address;
        $("share-address").select();
        if (navigator.clipboard && window.isSecureContext)
            navigator.clipboard.writeText(address).catch(function () {});
        return address;
    }
    function fromAddress() {
        var match = /[#&]lesson=([A-Za-z0-9_-]+)/.exec(location.hash);
        if (!match) return false;
        try {
            return openText(Fvl.lesson.fromFragment(match[1]), web("the lesson in the address"));
        } catch (error) {
            say(web("The lesson in the address cannot be read."));
            return false;
        }
    }
    function download(text, name, type) {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type: type }));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    }

    // The CSV of fauvelin-export for the run on the panel.
    function csv(every) {
        var panel = readPanel();
        if (!panel) return null;
        var s = "";
        if ($("stochastic").checked) {
            s = seed();
            if (s === null) return null;
        }
        return Fvl.core.runCsv(panel, s, every || 1, $("reference").checked);
    }

    // --- The fit ---------------------------------------------------------------------------

    // The observed counts in the box, read by the core's reader as the desktop program reads a
    // table; or null after the reason it cannot be read.
    function observations() {
        var read = Fvl.observations.read($("observations").value, web("the table of observations"));
        if (!read.problem) return read;
        $("fit-result").textContent = read.message;
        $("observations").focus();
        return null;
    }
    // The counts on the plots, in the box and in a saved lesson (null for none).
    function setObserved(observed) {
        state.observed = observed;
        state.observations = Fvl.observations.rows(observed);
        $("observations").value = observed ? Fvl.observations.table(observed) : "";
        $("fit-result").textContent = "";
    }
    // The panel's edit of each number a fit may change.
    var FIT_EDITS = { a: "prey-growth", b: "predation", c: "predator-death", d: "predator-growth",
                      e: "predator-growth", K: "capacity", h: "handling-time", qN: "prey-harvest",
                      qP: "predator-harvest", N0: "prey", P0: "predator" };
    function fitProblem(result) {
        var f = function (text) { return tr("FitTexts", text); };
        switch (result.problem) {
        case "none-chosen": return f("Choose at least one number to fit.");
        case "not-above-zero":
            return arg(f("%1 must be above 0 to be fitted; hold it fixed or give it a value above 0."), result.name);
        case "no-observation": return f("No observation lies within the run's period.");
        case "not-converged":
            return arg(f("The fit did not converge within %1 runs of the model; the values are as they were. " +
                         "Try other starting values or hold some fixed."), result.evaluations);
        case "invalid":
            return f("The fit left the valid range (a rate or population not above 0, or a run that fails); " +
                     "the values are as they were.");
        }
        return "";
    }
    // The fit of the chosen numbers, the desktop program's: the fitted values go into the
    // panel's edits with every digit, and Graph draws the fitted run over the counts.
    function fit() {
        if ($("observations").value.trim() === "") {
            $("fit-result").textContent = web("Paste observations first: a line t,prey,predator for each count.");
            $("observations").focus();
            return;
        }
        var observed = observations();
        if (!observed) return;
        var panel = readPanel();
        if (!panel) return;
        var free = [];
        $("fit-free").querySelectorAll("input:checked").forEach(function (box) { free.push(box.value); });
        var result = Fvl.core.fit(panel, free, observed.times, observed.preys, observed.predators);
        state.observed = observed;
        state.observations = Fvl.observations.rows(observed);
        if (result.problem) {
            $("fit-result").textContent = fitProblem(result);
            if (!$("graph-section").hidden) draw();
            return;
        }
        free.forEach(function (name) { edit(FIT_EDITS[name]).value = Fvl.i18n.editText(result.values[name]); });
        var n = names(), text = arg(tr("FitTexts", "Fitted: sum of squares %1"), Fvl.i18n.number(result.residual));
        [[result.preyExplained, n.prey], [result.predatorExplained, n.predator]].forEach(function (pair) {
            if (!isNaN(pair[0])) text += arg(tr("FitTexts", ", %1 %2 % explained"), pair[1], Fvl.i18n.number(100 * pair[0], 0));
        });
        $("fit-result").textContent = text + ".";
        showGraph();
    }
    // The numbers the desktop program offers to fit, the rates and the initial populations
    // chosen at first; a choice made stays while its number is offered.
    function buildFitChoices() {
        var box = $("fit-free"), was = {};
        box.querySelectorAll("input").forEach(function (input) { was[input.value] = input.checked; });
        box.textContent = "";
        var offered = ["a", "b", "c", edit("alternate").checked ? "e" : "d"];
        if (edit("logistic").checked) offered.push("K");
        if (edit("saturating").checked) offered.push("h");
        if (edit("harvest").checked) offered.push("qN", "qP");
        offered.push("N0", "P0");
        offered.forEach(function (name) {
            var input = document.createElement("input");
            input.type = "checkbox"; input.id = "fit-" + name; input.value = name;
            input.checked = name in was ? was[name] : ["K", "h", "qN", "qP"].indexOf(name) < 0;
            var label = document.createElement("label");
            label.htmlFor = input.id;
            label.textContent = captionOf(FIT_EDITS[name]);
            var span = document.createElement("span");
            span.appendChild(input); span.appendChild(label);
            box.appendChild(span);
        });
    }

    // --- Settings and languages -------------------------------------------------------------

    function settingsChanged() {
        Fvl.alternate = edit("alternate").checked;
        document.querySelectorAll(".logistic-only").forEach(function (n) { n.hidden = !edit("logistic").checked; });
        document.querySelectorAll(".saturating-only").forEach(function (n) { n.hidden = !edit("saturating").checked; });
        document.querySelectorAll(".harvest-only").forEach(function (n) { n.hidden = !edit("harvest").checked; });
        document.querySelectorAll("[data-tr-alternate]").forEach(Fvl.i18n.translateNode);
        buildFitChoices();
    }
    function setLanguage(code) {
        // The edits keep their numbers: they are read in the old language, written in the new.
        var numbers = {};
        NUMBER_KEYS.forEach(function (key) { numbers[key] = Fvl.i18n.readNumber(edit(key).value); });
        var interval = Fvl.i18n.readNumber($("interval").value);
        Fvl.i18n.set(code);
        NUMBER_KEYS.forEach(function (key) { if (!isNaN(numbers[key])) edit(key).value = Fvl.i18n.editText(numbers[key]); });
        if (!isNaN(interval)) $("interval").value = Fvl.i18n.editText(interval);
        $("language").value = Fvl.i18n.current();
        state.playing ? ($("start").textContent = tr("TfFvl", "Stop")) : null;
        if (state.paused) $("pause").textContent = tr("TfFvl", "Resume");
        settingsChanged();
        showLesson();
        if (!$("graph-section").hidden) { buildSliders(); draw(); }
    }

    function connect() {
        $("start").addEventListener("click", startOrStop);
        $("pause").addEventListener("click", pauseOrResume);
        $("graph").addEventListener("click", showGraph);
        $("sample").addEventListener("click", sample);
        $("new").addEventListener("click", function () { stopRun(); fillPanel(Fvl.lesson.empty()); });
        $("save").addEventListener("click", save);
        $("share").addEventListener("click", share);
        $("open-file").addEventListener("change", function (event) { openFile(event.target.files[0]); event.target.value = ""; });
        $("time-view").addEventListener("click", function () { setView("time"); });
        $("phase-view").addEventListener("click", function () { setView("phase"); });
        $("keep").addEventListener("click", function () {
            if (state.run) { state.kept.push(state.run); draw(); }
        });
        $("clear-kept").addEventListener("click", function () { state.kept = []; draw(); });
        $("reference").addEventListener("change", function () { if (state.run && compute()) draw(); });
        $("csv").addEventListener("click", function () {
            var text = csv(1);
            if (text) download(text, tr("TfFvlG", "time-plot") + ".csv", "text/csv");
        });
        $("fit-button").addEventListener("click", fit);
        $("observations").addEventListener("change", function () {
            $("fit-result").textContent = "";
            var observed = $("observations").value.trim() === "" ? null : observations();
            if (observed === null && $("observations").value.trim() !== "") return;
            state.observed = observed;
            state.observations = Fvl.observations.rows(observed);
            if (!$("graph-section").hidden) draw();
        });
        // Every language the catalogues bring, each in its own name.
        Fvl.i18n.available().forEach(function (code) {
            if ($("language").querySelector("option[value='" + code + "']")) return;
            var option = document.createElement("option");
            var name = new Intl.DisplayNames([code], { type: "language" }).of(code) || code;
            option.value = code;
            option.lang = code;
            option.textContent = name.charAt(0).toLocaleUpperCase(code) + name.slice(1);
            $("language").appendChild(option);
        });
        $("language").addEventListener("change", function () { setLanguage($("language").value); });
        SWITCHES.forEach(function (key) { edit(key).addEventListener("change", settingsChanged); });
        $("panel").addEventListener("submit", function (event) { event.preventDefault(); showGraph(); });
        document.addEventListener("dragover", function (event) { event.preventDefault(); });
        document.addEventListener("drop", function (event) {
            event.preventDefault();
            if (event.dataTransfer.files.length) openFile(event.dataTransfer.files[0]);
        });
        window.addEventListener("hashchange", fromAddress);
    }

    var ready = loadCore().then(function (core) {
        Fvl.core = core;
        connect();
        setLanguage(Fvl.i18n.fromBrowser());
        if (!fromAddress()) sample();
        Fvl.field.draw($("field"), null, 0);
        document.body.setAttribute("data-ready", "yes");
    });

    return { ready: ready, state: state, csv: csv, save: save, share: share, openText: openText,
             lessonText: function () { var l = lessonFromPanel(); return l && Fvl.lesson.write(l); },
             draw: draw, compute: compute, setLanguage: setLanguage, fit: fit };
})();
