// SPDX-License-Identifier: GPL-3.0-or-later
// The graph: the time plot and the phase plane on a canvas of the graph window's size, with
// the scale and the ticks of the desktop program, whose arithmetic comes from the core.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.plot = (function () {
    var PREY = "#0000ff", PREDATOR = "#d00000", REFERENCE = "#505050", FONT = "13px sans-serif";
    var KEPT = ["#7f7fff", "#ff8080", "#80b0ff", "#ffa0a0"];
    function tr(text) { return Fvl.i18n.tr("PhasePlot", text); }
    function num(v, d) { return Fvl.i18n.number(v, d); }

    // Observed counts as the desktop program marks them, 9 pixels across with a 2-pixel pen on
    // white: the prey's open circles and the predators' open squares on the time plot, a cross
    // for an observation of both species on the phase plane; those within the period only.
    var HALF = 4;
    function within(view) {
        return (view.observations || []).filter(function (o) { return o.t <= view.years; });
    }
    function mark(ctx, shape, x, y) {
        x = Math.round(x); y = Math.round(y);
        ctx.lineWidth = 2; ctx.fillStyle = "#ffffff";
        ctx.beginPath();
        if (shape === "circle") {
            ctx.strokeStyle = PREY; ctx.arc(x + 0.5, y + 0.5, HALF, 0, 2 * Math.PI); ctx.fill();
        } else if (shape === "square") {
            ctx.strokeStyle = PREDATOR; ctx.rect(x - HALF, y - HALF, 2 * HALF + 1, 2 * HALF + 1); ctx.fill();
        } else {
            ctx.strokeStyle = "#000000";
            ctx.moveTo(x - HALF, y - HALF); ctx.lineTo(x + HALF, y + HALF);
            ctx.moveTo(x - HALF, y + HALF); ctx.lineTo(x + HALF, y - HALF);
        }
        ctx.stroke();
        ctx.lineWidth = 1;
    }

    function clear(ctx, w, h) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.fillStyle = "#ffffff";
        ctx.fillRect(0, 0, w, h);
        ctx.font = FONT;
        ctx.textBaseline = "top";
        ctx.lineWidth = 1;
    }
    // The step of the time ticks: the designed one, wider while its labels would touch.
    function timeStep(ctx, years, span) {
        var step = Fvl.core.timeTickStep(years);
        for (;;) {
            var widest = ctx.measureText(String(years)).width + 4;
            if (span * step / years >= widest || step >= years) return step;
            step = Fvl.core.widerTimeTickStep(step);
        }
    }
    function valueTicks(M) {
        var scale = Fvl.core.tickScale(M), ticks = [];
        if (!(scale.step > 0)) return { ticks: ticks, decimals: 0 };
        for (var k = 1; k * scale.step <= M * 1.0000001 && k <= 100; ++k) ticks.push(k * scale.step);
        return { ticks: ticks, decimals: scale.decimals };
    }
    function polyline(ctx, xs, ys, n, toX, toY) {
        ctx.beginPath();
        // One point a pixel column is enough: a long run has many samples a column.
        var lastX = -1;
        for (var i = 0; i < n; ++i) {
            var x = toX(xs[i]), y = toY(ys[i]);
            if (i === 0) ctx.moveTo(x, y);
            else if (Math.round(x) !== lastX || i === n - 1) ctx.lineTo(x, y);
            lastX = Math.round(x);
        }
        ctx.stroke();
    }

    // Populations against time, as the graph window draws them.
    function time(canvas, view) {
        var ctx = canvas.getContext("2d"), W = canvas.width, H = canvas.height;
        var XL = 70, XR = W - 40, YT = 60, YB = H - 40;
        clear(ctx, W, H);
        var run = view.run, years = view.years;
        // The scale maximum of the run, as the core takes it; kept runs and observations widen it.
        var M = run.maximum;
        view.kept.forEach(function (k) { M = Math.max(M, k.maximum); });
        within(view).forEach(function (o) {
            if (o.prey > M) M = o.prey;
            if (o.predator > M) M = o.predator;
        });
        var toX = function (t) { return XL + (XR - XL) * t / years; };
        var toY = function (v) { return YB - (YB - YT) * v / M; };
        ctx.strokeStyle = "#000000";
        ctx.fillStyle = "#000000";
        ctx.beginPath();
        ctx.moveTo(XL - 20, YB + 0.5); ctx.lineTo(XR + 20, YB + 0.5);
        ctx.moveTo(XL + 0.5, YT - 40); ctx.lineTo(XL + 0.5, YB + 20);
        ctx.stroke();
        ctx.fillText(Fvl.i18n.tr("Plot", "[Years]"), XR - 15, YB + 7);
        var step = timeStep(ctx, years, XR - XL);
        for (var v = step; v <= years - step; v += step) {
            var x = Math.round(toX(v)) + 0.5;
            ctx.beginPath(); ctx.moveTo(x, YB - 5); ctx.lineTo(x, YB + 5); ctx.stroke();
            var label = num(v, 0);
            ctx.fillText(label, x - ctx.measureText(label).width / 2, YB + 7);
        }
        var vt = valueTicks(M);
        vt.ticks.forEach(function (value) {
            var y = Math.round(toY(value)) + 0.5;
            if (y <= 40) return;
            ctx.beginPath(); ctx.moveTo(XL - 5, y); ctx.lineTo(XL + 5, y); ctx.stroke();
            var label = num(value, vt.decimals);
            ctx.fillText(label, XL - 8 - ctx.measureText(label).width, y - 8);
        });
        view.kept.forEach(function (k, i) {
            ctx.lineWidth = 1;
            ctx.strokeStyle = KEPT[(2 * i) % KEPT.length];
            if (k.preys[0] !== 0) polyline(ctx, k.times, k.preys, k.times.length, toX, toY);
            ctx.strokeStyle = KEPT[(2 * i + 1) % KEPT.length];
            if (k.predators[0] !== 0) polyline(ctx, k.times, k.predators, k.times.length, toX, toY);
        });
        ctx.lineWidth = 2;
        var n = run.times.length;
        if (run.preys[0] !== 0) { ctx.strokeStyle = PREY; polyline(ctx, run.times, run.preys, n, toX, toY); }
        if (run.predators[0] !== 0) { ctx.strokeStyle = PREDATOR; polyline(ctx, run.times, run.predators, n, toX, toY); }
        if (view.reference) {
            ctx.lineWidth = 1; ctx.setLineDash([4, 3]); ctx.strokeStyle = REFERENCE;
            var r = view.reference, m = r.preys.length;
            if (run.preys[0] !== 0) polyline(ctx, run.times, r.preys, m, toX, toY);
            if (run.predators[0] !== 0) polyline(ctx, run.times, r.predators, m, toX, toY);
            ctx.setLineDash([]);
        }
        within(view).forEach(function (o) {
            if (!isNaN(o.prey)) mark(ctx, "circle", toX(o.t), toY(o.prey));
            if (!isNaN(o.predator)) mark(ctx, "square", toX(o.t), toY(o.predator));
        });
        ctx.fillStyle = PREY;
        if (view.preyName && run.preys[0] !== 0) ctx.fillText(view.preyName, 6, 3);
        ctx.fillStyle = PREDATOR;
        if (view.predatorName && run.predators[0] !== 0) ctx.fillText(view.predatorName, 6, 18);
        return { maximum: M, timeStep: step, valueStep: Fvl.core.tickScale(M).step };
    }

    // Predators against prey, with the equilibrium, the zero-growth lines and the direction
    // field.
    function phase(canvas, view) {
        var ctx = canvas.getContext("2d"), W = canvas.width, H = canvas.height;
        var XL = 70, XR = W - 40, YT = 60, YB = H - 40;
        clear(ctx, W, H);
        var run = view.run;
        if (!(run.preys[0] > 0 && run.predators[0] > 0)) {
            ctx.fillStyle = "#000000";
            ctx.fillText(tr("A run with a single species has no phase plane."), XL, H / 2);
            return null;
        }
        var maxN = 0, maxP = 0;
        for (var i = 0; i < run.times.length; ++i) {
            if (run.preys[i] > maxN) maxN = run.preys[i];
            if (run.predators[i] > maxP) maxP = run.predators[i];
        }
        var pairs = within(view).filter(function (o) { return !isNaN(o.prey) && !isNaN(o.predator); });
        pairs.forEach(function (o) { maxN = Math.max(maxN, o.prey); maxP = Math.max(maxP, o.predator); });
        var marks = Fvl.core.landmarks(view.panel);
        var e = marks.equilibrium;
        if (e && isFinite(e.N) && e.N < 4 * maxN) maxN = Math.max(maxN, e.N * 1.1);
        if (e && isFinite(e.P) && e.P < 4 * maxP) maxP = Math.max(maxP, e.P * 1.1);
        var toX = function (N) { return XL + (XR - XL) * N / maxN; };
        var toY = function (P) { return YB - (YB - YT) * P / maxP; };
        // The direction field: arrows of one length along the flow.
        ctx.strokeStyle = "#a0a0a0";
        ctx.lineWidth = 1;
        for (var gx = 1; gx <= 16; ++gx) {
            for (var gy = 1; gy <= 9; ++gy) {
                var N = maxN * gx / 17, P = maxP * gy / 10;
                var rate = Fvl.core.ratesAt(view.panel, N, P);
                var dx = rate[0] / maxN * (XR - XL), dy = -rate[1] / maxP * (YB - YT);
                var length = Math.hypot(dx, dy);
                if (!(length > 0)) continue;
                dx *= 14 / length; dy *= 14 / length;
                var x0 = toX(N) - dx / 2, y0 = toY(P) - dy / 2, x1 = x0 + dx, y1 = y0 + dy;
                ctx.beginPath(); ctx.moveTo(x0, y0); ctx.lineTo(x1, y1);
                var a = Math.atan2(dy, dx);
                ctx.lineTo(x1 - 4 * Math.cos(a - 0.5), y1 - 4 * Math.sin(a - 0.5));
                ctx.moveTo(x1, y1);
                ctx.lineTo(x1 - 4 * Math.cos(a + 0.5), y1 - 4 * Math.sin(a + 0.5));
                ctx.stroke();
            }
        }
        // The zero-growth lines.
        ctx.setLineDash([6, 4]);
        ctx.strokeStyle = PREY;
        ctx.beginPath();
        for (var k = 0; k <= 200; ++k) {
            var n = maxN * k / 200, p = Fvl.core.preyIsoclineAt(view.panel, n);
            if (k === 0) ctx.moveTo(toX(n), toY(p)); else ctx.lineTo(toX(n), toY(p));
        }
        ctx.stroke();
        var line = marks.predatorIsocline;
        var isoclineN = line.p === 0 && line.n !== 0 ? line.value / line.n : NaN;
        if (isFinite(isoclineN)) {
            ctx.strokeStyle = PREDATOR;
            ctx.beginPath(); ctx.moveTo(toX(isoclineN), YB); ctx.lineTo(toX(isoclineN), YT); ctx.stroke();
        }
        ctx.setLineDash([]);
        ctx.save();
        ctx.beginPath(); ctx.rect(XL, YT - 40, XR - XL + 40, YB - YT + 40); ctx.clip();
        ctx.lineWidth = 2;
        ctx.strokeStyle = "#600060";
        polyline(ctx, run.preys, run.predators, run.times.length, toX, toY);
        ctx.restore();
        pairs.forEach(function (o) { mark(ctx, "cross", toX(o.prey), toY(o.predator)); });
        // The axes, their ticks and titles.
        ctx.strokeStyle = "#000000"; ctx.fillStyle = "#000000"; ctx.lineWidth = 1;
        ctx.beginPath();
        ctx.moveTo(XL - 20, YB + 0.5); ctx.lineTo(XR + 20, YB + 0.5);
        ctx.moveTo(XL + 0.5, YT - 40); ctx.lineTo(XL + 0.5, YB + 20);
        ctx.stroke();
        var nTicks = valueTicks(maxN), pTicks = valueTicks(maxP);
        nTicks.ticks.forEach(function (v) {
            var x = Math.round(toX(v)) + 0.5;
            ctx.beginPath(); ctx.moveTo(x, YB - 5); ctx.lineTo(x, YB + 5); ctx.stroke();
            var label = num(v, nTicks.decimals);
            if (x + ctx.measureText(label).width / 2 < XR - 30) ctx.fillText(label, x - ctx.measureText(label).width / 2, YB + 7);
        });
        pTicks.ticks.forEach(function (v) {
            var y = Math.round(toY(v)) + 0.5;
            if (y <= 40) return;
            ctx.beginPath(); ctx.moveTo(XL - 5, y); ctx.lineTo(XL + 5, y); ctx.stroke();
            var label = num(v, pTicks.decimals);
            ctx.fillText(label, XL - 8 - ctx.measureText(label).width, y - 8);
        });
        ctx.fillStyle = PREY;
        ctx.fillText(Fvl.i18n.arg(tr("%1 (N)"), view.preyName), XR - 40, YB + 22);
        ctx.fillStyle = PREDATOR;
        ctx.fillText(Fvl.i18n.arg(tr("%1 (P)"), view.predatorName), 6, 3);
        ctx.fillStyle = PREY;
        ctx.fillText(tr("dN/dt = 0"), XR - 70, toY(Fvl.core.preyIsoclineAt(view.panel, maxN * 0.95)) - 18);
        if (isFinite(isoclineN)) { ctx.fillStyle = PREDATOR; ctx.fillText(tr("dP/dt = 0"), toX(isoclineN) + 4, YT - 30); }
        ctx.fillStyle = "#000000";
        ctx.beginPath(); ctx.arc(toX(run.preys[0]), toY(run.predators[0]), 4, 0, 2 * Math.PI); ctx.fill();
        ctx.fillText(tr("start"), toX(run.preys[0]) + 6, toY(run.predators[0]) + 2);
        if (e) {
            var ex = toX(e.N), ey = toY(e.P);
            ctx.beginPath(); ctx.arc(ex, ey, 5, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath(); ctx.moveTo(ex - 7, ey); ctx.lineTo(ex + 7, ey); ctx.moveTo(ex, ey - 7); ctx.lineTo(ex, ey + 7); ctx.stroke();
            ctx.fillText(equilibriumText(e), Math.min(ex + 10, XR - 260), ey + 8);
        }
        return { equilibrium: e };
    }
    function equilibriumText(e) {
        if (e.kind === "prey-only")
            return Fvl.i18n.arg(tr("predators die out: N → %1, P → 0"), num(e.N));
        return Fvl.i18n.arg(tr("equilibrium N* = %1, P* = %2"), num(e.N), num(e.P));
    }
    function stabilityText(e) {
        return tr(e.stability === "stable" ? "stable: the oscillations die away"
                  : e.stability === "neutral" ? "neutral: the orbits close around it"
                  : "unstable: the orbits approach a limit cycle");
    }
    return { time: time, phase: phase, equilibriumText: equilibriumText, stabilityText: stabilityText };
})();
