// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation field: the pictures of the program, one sprite an animal below 500 animals,
// and beyond the 500 sprites shared in proportion to the two species' largest numbers.
"use strict";

var Fvl = window.Fvl || {};
window.Fvl = Fvl;

Fvl.field = (function () {
    var BUDGET = 500, SIZE = 16;
    var pictures = {};
    function picture(name) {
        if (!pictures[name]) {
            pictures[name] = new Image();
            pictures[name].src = name + ".jpg";
        }
        return pictures[name];
    }
    // Where sprite k of a species stands: the same places run after run.
    function place(k, species, w, h) {
        var x = Math.sin((k + 1) * 12.9898 + species * 78.233) * 43758.5453;
        var y = Math.sin((k + 1) * 39.3468 + species * 11.135) * 24634.6345;
        return [Math.floor((x - Math.floor(x)) * (w - SIZE)), Math.floor((y - Math.floor(y)) * (h - SIZE))];
    }
    function budget(preyMax, predatorMax) {
        var total = preyMax + predatorMax;
        if (total < BUDGET) return { prey: Math.round(preyMax), predator: Math.round(predatorMax) };
        var share = BUDGET / total;
        return { prey: Math.floor(share * preyMax), predator: Math.floor(share * predatorMax) };
    }
    function target(count, value, max) {
        if (!(max > 0)) return 0;
        return Math.max(0, Math.min(count, Math.round(count * (value / max))));
    }
    function draw(canvas, run, sample) {
        var ctx = canvas.getContext("2d");
        ctx.fillStyle = "#f4f8e8";
        ctx.fillRect(0, 0, canvas.width, canvas.height);
        if (!run) return;
        var preyMax = 0, predatorMax = 0;
        for (var i = 0; i < run.preys.length; ++i) {
            if (run.preys[i] > preyMax) preyMax = run.preys[i];
            if (run.predators[i] > predatorMax) predatorMax = run.predators[i];
        }
        var counts = budget(preyMax, predatorMax);
        var shown = [[target(counts.prey, run.preys[sample], preyMax), "prey", 0],
                     [target(counts.predator, run.predators[sample], predatorMax), "predator", 1]];
        shown.forEach(function (s) {
            var image = picture(s[1]);
            for (var k = 0; k < s[0]; ++k) {
                var at = place(k, s[2], canvas.width, canvas.height);
                if (image.complete && image.naturalWidth) ctx.drawImage(image, at[0], at[1], SIZE, SIZE);
                else { ctx.fillStyle = s[2] ? "#d00000" : "#0000ff"; ctx.fillRect(at[0], at[1], SIZE / 2, SIZE / 2); }
            }
        });
    }
    return { draw: draw, picture: picture };
})();
