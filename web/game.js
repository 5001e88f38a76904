// The page around the game's WebAssembly program (grovewarden.js): the
// canvas it draws on, the pointer it is tapped with, its sound, its data
// folder in IndexedDB, and the runner of index.html?script=NAME. The
// program reaches all of it through the object `Grove` (see
// src/platform/web/PageBridge.cpp); it calls the program's gw_* functions.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const runnerScript = params.get("script");
  const canvas = document.getElementById("screen");
  const ctx = canvas.getContext("2d", { alpha: false });
  const notice = document.getElementById("notice");
  const runnerOutput = document.getElementById("runner-output");
  const runnerDone = document.getElementById("runner-done");
  const FONT = '"DejaVu Sans"';
  const DATA = "/data";

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  // ---- pictures
  const pictures = new Map(); // path -> {image, ready, failed}
  const variants = new Map(); // path|style|colour -> canvas

  function picture(path) {
    let entry = pictures.get(path);
    if (entry) return entry;
    entry = { image: new Image(), ready: false, failed: false };
    // The program looks for a picture again at each frame until it shows.
    entry.image.onload = () => {
      entry.ready = true;
    };
    entry.image.onerror = () => {
      entry.failed = true;
      console.warn("grovewarden: the picture " + path + " cannot be loaded");
    };
    // The content came with the program, in its file system.
    try {
      const bytes = FS.readFile("/content/" + path);
      entry.image.src = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    } catch (error) {
      entry.image.onerror();
    }
    pictures.set(path, entry);
    return entry;
  }

  function byte(v) {
    return Math.round(Math.min(Math.max(v, 0), 1) * 255);
  }

  function rgb(r, g, b) {
    return "rgb(" + byte(r) + "," + byte(g) + "," + byte(b) + ")";
  }

  // The picture in the style asked for, tinted by r, g, b as the window's
  // colour modulation does; made once for each picture, style and colour.
  // The C++ side measures halos with the same reach (page::kGlowReach).
  const GLOW_REACH = 10;
  function variant(path, image, style, r, g, b) {
    const tinted = byte(r) !== 255 || byte(g) !== 255 || byte(b) !== 255;
    if (style === 0 && !tinted) return image;
    const key = path + "|" + style + "|" + byte(r) + "," + byte(g) + "," + byte(b);
    let made = variants.get(key);
    if (made) return made;
    const reach = style === 3 ? GLOW_REACH : 0;
    made = document.createElement("canvas");
    made.width = image.naturalWidth + 2 * reach;
    made.height = image.naturalHeight + 2 * reach;
    const c = made.getContext("2d");
    if (style === 2) c.filter = "grayscale(1) brightness(0.85)";
    if (style === 3) c.filter = "blur(" + reach / 2 + "px)";
    c.drawImage(image, reach, reach);
    c.filter = "none";
    if (style === 1 || style === 3) {
      c.globalCompositeOperation = "source-in";
      c.fillStyle = rgb(r, g, b);
      c.fillRect(0, 0, made.width, made.height);
    } else if (tinted) {
      c.globalCompositeOperation = "multiply";
      c.fillStyle = rgb(r, g, b);
      c.fillRect(0, 0, made.width, made.height);
      c.globalCompositeOperation = "destination-in";
      c.drawImage(image, reach, reach);
    }
    if (variants.size > 2000) variants.clear();
    variants.set(key, made);
    return made;
  }

  const LARGE_PICTURE = 256 * 256;
  const scaledPictures = new Map();
  function scaled(key, source, width, height) {
    key += "|" + width + "x" + height;
    let made = scaledPictures.get(key);
    if (made) return made;
    made = document.createElement("canvas");
    made.width = width;
    made.height = height;
    const c = made.getContext("2d");
    c.imageSmoothingQuality = "high";
    c.drawImage(source, 0, 0, width, height);
    if (scaledPictures.size > 64) scaledPictures.clear();
    scaledPictures.set(key, made);
    return made;
  }

  function placed(x, y, w, h, rotation, flip, draw) {
    if (!rotation && !flip) {
      draw(x, y, w, h);
      return;
    }
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    if (rotation) ctx.rotate((rotation * Math.PI) / 180);
    if (flip) ctx.scale(-1, 1);
    draw(-w / 2, -h / 2, w, h);
    ctx.restore();
  }

  // ---- texts: their canvases, and their measures per font
  const TEXT_MARGIN = 2;
  const texts = new Map(); // size, weight, colour and text -> {canvas, used}
  let pictureCount = 0;
  // Texts not drawn for this many pictures are let go.
  const KEEP_TEXTS = 180;
  const measures = new Map();
  function font(px, bold) {
    return (bold ? "bold " : "") + px + "px " + FONT;
  }
  function lineMetrics(px, bold) {
    const key = px + (bold ? "b" : "");
    let m = measures.get(key);
    if (!m) {
      ctx.font = font(px, bold);
      const t = ctx.measureText("Hg");
      m = { ascent: t.fontBoundingBoxAscent, height: t.fontBoundingBoxAscent + t.fontBoundingBoxDescent };
      measures.set(key, m);
    }
    return m;
  }

  // ---- sound: Web Audio, started by the first tap
  let audio = null;
  const clips = new Map(); // clip -> Promise<AudioBuffer>
  const playing = new Map(); // id -> {source, gain}
  const waitingLoops = new Map(); // id -> [clip, volume]
  function clip(name) {
    let found = clips.get(name);
    if (!found) {
      found = Promise.resolve()
        .then(() => audio.decodeAudioData(FS.readFile("/content/" + name).slice().buffer))
        .catch(() => {
          console.warn("grovewarden: the sound " + name + " cannot be played");
          return null;
        });
      clips.set(name, found);
    }
    return found;
  }
  function startSound(id, name, volume, loop) {
    clip(name).then((buffer) => {
      if (!buffer) return;
      const gain = audio.createGain();
      gain.gain.value = volume;
      gain.connect(audio.destination);
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(gain);
      source.start();
      if (loop) {
        Grove.stopSound(id);
        playing.set(id, { source, gain });
      }
    });
  }
  function unlockAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    audio.resume();
    for (const [id, [name, volume]] of waitingLoops) startSound(id, name, volume, true);
    waitingLoops.clear();
  }

  // ---- the data folder: IndexedDB through emscripten's IDBFS
  let syncing = false;
  let syncAgain = false;
  function sync() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("grovewarden: the save cannot be written to the browser's storage: " + error);
      if (syncAgain) {
        syncAgain = false;
        sync();
      } else {
        for (const done of afterSync.splice(0)) done();
      }
    });
  }
  const afterSync = [];
  function whenSynced(done) {
    if (!syncing) done();
    else afterSync.push(done);
  }

  const Grove = {
    // Whether the program runs: its gw_* functions may be called.
    ready: false,
    // A picture is drawn over the last one, in areas that are cleared first.
    beginPicture() {
      if (++pictureCount % 60 === 0)
        for (const [key, entry] of texts) if (pictureCount - entry.used > KEEP_TEXTS) texts.delete(key);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.save();
    },
    endPicture() {
      ctx.restore();
    },
    clear(x, y, w, h) {
      ctx.restore();
      ctx.save();
      ctx.fillStyle = "#000";
      ctx.fillRect(x, y, w, h);
    },
    clip(on, x, y, w, h) {
      ctx.restore();
      ctx.save();
      if (on) {
        ctx.beginPath();
        ctx.rect(x, y, w, h);
        ctx.clip();
      }
    },
    fill(x, y, w, h, r, g, b, a, rotation) {
      ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
      ctx.fillStyle = rgb(r, g, b);
      placed(x, y, w, h, rotation, false, (px, py, pw, ph) => ctx.fillRect(px, py, pw, ph));
    },
    sprite(path, x, y, w, h, r, g, b, a, rotation, flip, style, aspect) {
      const entry = picture(path);
      if (entry.failed) {
        Grove.fill(x, y, w, h, 1, 0, 1, a, rotation);
        return 1;
      }
      if (!entry.ready) return 0;
      const image = entry.image;
      ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
      if (aspect && image.naturalWidth > 0 && image.naturalHeight > 0) {
        const scale = Math.min(w / image.naturalWidth, h / image.naturalHeight);
        const fw = image.naturalWidth * scale;
        const fh = image.naturalHeight * scale;
        x += (w - fw) / 2;
        y += (h - fh) / 2;
        w = fw;
        h = fh;
      }
      if (style === 3) {
        const rx = (w * GLOW_REACH) / image.naturalWidth;
        const ry = (h * GLOW_REACH) / image.naturalHeight;
        x -= rx;
        y -= ry;
        w += 2 * rx;
        h += 2 * ry;
      }
      let source = variant(path, image, style, r, g, b);
      // A large picture is scaled once for the size it shows at, not at
      // every frame: a canvas drawn without a GPU spends most of a frame
      // scaling the backgrounds.
      const pw = Math.round(w);
      const ph = Math.round(h);
      if (!rotation && pw * ph >= LARGE_PICTURE && (pw !== source.width || ph !== source.height)) {
        source = scaled(path + "|" + style + "|" + byte(r) + "," + byte(g) + "," + byte(b), source, pw, ph);
        x = Math.round(x);
        y = Math.round(y);
        w = pw;
        h = ph;
      }
      placed(x, y, w, h, rotation, flip, (px, py, pw, ph) => ctx.drawImage(source, px, py, pw, ph));
      return 1;
    },
    // The picture's width * 65536 + its height; 0 when it cannot be
    // loaded, -1 while it is on its way.
    pictureSize(path) {
      const entry = picture(path);
      if (entry.failed) return 0;
      if (!entry.ready) return -1;
      return entry.image.naturalWidth * 65536 + entry.image.naturalHeight;
    },
    text(text, x, y, px, bold, r, g, b, a) {
      // Each text is drawn once into a canvas of its own and copied from
      // there while it shows, as the window keeps its text textures.
      const key = px + (bold ? "b|" : "|") + byte(r) + "," + byte(g) + "," + byte(b) + "|" + text;
      let entry = texts.get(key);
      if (!entry) {
        const m = lineMetrics(px, bold);
        ctx.font = font(px, bold);
        const made = document.createElement("canvas");
        made.width = Math.ceil(ctx.measureText(text).width) + 2 * TEXT_MARGIN;
        made.height = Math.ceil(m.height) + 2 * TEXT_MARGIN;
        const c = made.getContext("2d");
        c.font = font(px, bold);
        c.fillStyle = rgb(r, g, b);
        c.fillText(text, TEXT_MARGIN, TEXT_MARGIN + m.ascent);
        entry = { canvas: made, used: 0 };
        texts.set(key, entry);
      }
      entry.used = pictureCount;
      ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
      ctx.drawImage(entry.canvas, Math.round(x) - TEXT_MARGIN, Math.round(y) - TEXT_MARGIN);
    },
    measureText(text, px, bold) {
      ctx.font = font(px, bold);
      return ctx.measureText(text).width;
    },
    lineHeight(px, bold) {
      return lineMetrics(px, bold).height;
    },
    playSound(id, name, volume, loop) {
      if (!audio) {
        if (loop) waitingLoops.set(id, [name, volume]);
        return;
      }
      startSound(id, name, volume, loop);
    },
    stopSound(id) {
      waitingLoops.delete(id);
      const found = playing.get(id);
      if (!found) return;
      found.source.stop();
      playing.delete(id);
    },
    setSoundVolume(id, volume) {
      const found = playing.get(id);
      if (found) found.gain.gain.value = volume;
      const waiting = waitingLoops.get(id);
      if (waiting) waiting[1] = volume;
    },
    syncData: sync,
    syncing: () => syncing,
    offerDownload(path, name) {
      const bytes = FS.readFile(path);
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    askForUpload(path) {
      const input = document.getElementById("upload");
      input.onchange = () => {
        const file = input.files[0];
        input.value = "";
        if (!file) return;
        file.arrayBuffer().then((bytes) => {
          FS.writeFile(path, new Uint8Array(bytes));
          sync();
          showNotice("The save " + file.name + " is ready: tap Import save again to play on from it.");
          setTimeout(() => (notice.hidden = true), 5000);
        });
      };
      input.click();
    },
    // Whether the page's sound runs (from the first tap on).
    soundStarted() {
      return audio !== null && audio.state === "running";
    },
    // The game's state as the runner's `state` reports it (null while none runs).
    state() {
      return Grove.ready ? JSON.parse(UTF8ToString(_gw_state())) : null;
    },
    // Draws the picture shown again, whole: a picture the partial redraws
    // left can be held beside it.
    redrawWhole() {
      _gw_redraw_whole();
    },
    // What the canvas has drawn: frames, those drawn whole, and the pixels
    // drawn against the canvas's.
    drawn() {
      return { frames: _gw_frames_drawn(), whole: _gw_whole_frames_drawn(), pixels: _gw_pixels_drawn(), canvasPixels: canvas.width * canvas.height };
    },
    runnerDone(status) {
      whenSynced(() => {
        runnerDone.textContent = String(status);
      });
    },
  };
  window.Grove = Grove;

  // ---- the canvas: the screen at the device's pixel ratio
  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (Grove.ready) _gw_resize(width, height, canvas.clientWidth, canvas.clientHeight);
  }
  window.addEventListener("resize", resize);
  // The program draws only what changed over the picture kept: a canvas
  // whose pixels the browser let go is drawn whole again.
  canvas.addEventListener("contextrestored", () => {
    if (Grove.ready) _gw_invalidate(0);
  });

  // ---- input: pointers are taps and drags, the wheel scrolls
  function at(event) {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  }
  const kinds = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
  for (const type of Object.keys(kinds)) {
    canvas.addEventListener(type, (event) => {
      event.preventDefault();
      if (type === "pointerdown") {
        unlockAudio();
        canvas.setPointerCapture(event.pointerId);
      }
      if (type === "pointerdown" && event.button !== 0) return;
      if (!Grove.ready) return;
      const [x, y] = at(event);
      _gw_pointer(kinds[type], event.pointerId, x, y);
    });
  }
  canvas.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      if (!Grove.ready) return;
      const [x, y] = at(event);
      // One notch (about 100 CSS pixels, or 3 lines) scrolls 60 logical units, as on the desktop.
      const units = event.deltaMode === 1 ? event.deltaY * 20 : event.deltaMode === 2 ? event.deltaY * 600 : event.deltaY * 0.6;
      _gw_wheel(x, y, units);
    },
    { passive: false }
  );
  for (const type of ["touchstart", "touchmove", "gesturestart", "contextmenu", "dblclick"])
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });

  document.addEventListener("visibilitychange", () => {
    if (Grove.ready) _gw_visibility(document.visibilityState === "visible" ? 1 : 0);
  });

  // ---- starting the program
  const args = [];
  if (runnerScript !== null) args.push("script", "/runner/" + runnerScript.replace(/[^A-Za-z0-9_.-]/g, "_"));
  args.push("--data-dir", DATA);
  for (const [name, option] of [["scene", "--scene"], ["seed", "--seed"], ["clock", "--clock"], ["utc-offset", "--utc-offset"], ["ads", "--ads"]])
    if (params.has(name)) args.push(option, params.get(name));

  window.Module = {
    arguments: args,
    canvas,
    print(line) {
      if (runnerScript !== null) runnerOutput.textContent += line + "\n";
      else console.log(line);
    },
    printErr(line) {
      if (runnerScript !== null) runnerOutput.textContent += line + "\n";
      console.warn(line);
    },
    preRun: [
      () => {
        FS.mkdir(DATA);
        FS.mount(IDBFS, {}, DATA);
        addRunDependency("data");
        FS.syncfs(true, (error) => {
          if (error) console.warn("grovewarden: the browser's storage cannot be read: " + error);
          removeRunDependency("data");
        });
        if (runnerScript !== null) {
          addRunDependency("script");
          fetch(runnerScript)
            .then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.status + " " + r.statusText))))
            .then((text) => {
              FS.mkdir("/runner");
              FS.writeFile(args[1], text);
            })
            .catch((error) => {
              runnerOutput.textContent += "grovewarden: the script " + runnerScript + " cannot be fetched: " + error.message + "\n";
              runnerDone.textContent = "2";
            })
            .finally(() => removeRunDependency("script"));
        }
        // Texts are measured with the page's fonts: they must be there first.
        addRunDependency("fonts");
        Promise.all([document.fonts.load("16px " + FONT), document.fonts.load("bold 16px " + FONT)])
          .catch(() => console.warn("grovewarden: the fonts cannot be loaded"))
          .finally(() => removeRunDependency("fonts"));
      },
    ],
    onRuntimeInitialized() {
      Grove.ready = true;
      resize();
    },
    postRun: [
      () => {
        resize();
      },
    ],
  };

  function start() {
    const script = document.createElement("script");
    script.src = "grovewarden.js";
    document.body.appendChild(script);
  }

  if ("serviceWorker" in navigator && runnerScript === null && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});

  // One tab plays; another is told so and writes nothing.
  if (runnerScript === null && navigator.locks) {
    navigator.locks.request("grovewarden-game", { ifAvailable: true }, (lock) => {
      if (!lock) {
        showNotice("The game is open in another tab. Close this one, or that one and reload.");
        return undefined;
      }
      start();
      return new Promise(() => {}); // held while the page lives
    });
  } else {
    start();
  }
})();
