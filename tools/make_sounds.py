#!/usr/bin/python3
"""Sound effects and the two music loops, synthesised with sox and written as MP3.

Every sound is mono, 44.1 kHz; effects at 64 kbit/s, the two loops at 80 kbit/s.  sox runs in
repeatable mode (-R), so its noise generators give the same samples on every run.

  click, click3      button press and carousel step
  coin toss          a spinning coin's ring
  bat_shot1          willow on leather
  bowled             stumps knocked over
  dotball            a ball stopped dead
  quack1             the duck for a batsman out without scoring
  runsound           a bright two-note chime for runs
  six, applause      a boundary: fanfare over a roar, and clapping
  ohh, catch         the crowd's groan and a roar for a catch
  crowdcheer         a 14 s crowd murmur that loops without a seam
  Gamebgmusic        a 16 s melodic loop (120 bpm, eight bars: G D Em C twice)
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.join(os.path.dirname(HERE), "resources", "sounds")
RATE = "44100"


class Studio:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def path(self, stem):
        self.count += 1
        return os.path.join(self.folder, "%s_%04d.wav" % (stem, self.count))

    @staticmethod
    def sox(*args):
        subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)

    def synth(self, length, *recipe, effects=()):
        """A generated sound: its recipe (sox's synth arguments after the length), then effects."""
        out = self.path("syn")
        self.sox("-n", "-r", RATE, "-c", "1", "-b", "16", out, "synth", length, *recipe, *effects)
        return out

    def silence(self, length):
        out = self.path("rest")
        self.sox("-n", "-r", RATE, "-c", "1", "-b", "16", out, "trim", "0", length)
        return out

    def mix(self, parts, effects=()):
        """parts: list of (file, volume, delay seconds)."""
        placed = []
        for f, vol, delay in parts:
            if delay:
                g = self.path("pad")
                self.sox(f, g, "pad", delay)
                f = g
            placed += ["-v", vol, f]
        out = self.path("mix")
        if len(parts) == 1:
            self.sox(*placed, out, *effects)
        else:
            self.sox("-m", *placed, out, *effects)
        return out

    def concat(self, files, effects=()):
        out = self.path("seq")
        self.sox(*files, out, *effects)
        return out

    def process(self, f, *effects):
        out = self.path("fx")
        self.sox(f, out, *effects)
        return out


def decay(length, tail=None):
    """An exponential-looking decay over the whole length."""
    return ["fade", "l", "0", length, tail if tail is not None else length]


def note_freq(name):
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9,
             "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    midi = 12 * (octave + 1) + names[pitch]
    return "%.3f" % (440.0 * 2 ** ((midi - 69) / 12.0))


def effects(s):
    out = {}
    out["click"] = s.mix([
        (s.synth(0.045, "sine", 1750, effects=decay(0.045)), 0.9, 0),
        (s.synth(0.008, "whitenoise", effects=["highpass", 3000]), 0.5, 0),
    ], ["gain", "-n", "-3"])
    out["click3"] = s.mix([
        (s.synth(0.04, "sine", 1050, effects=decay(0.04)), 0.9, 0),
        (s.synth(0.04, "sine", 2100, effects=decay(0.04, 0.035)), 0.3, 0),
    ], ["gain", "-n", "-5"])

    def knock(freq, length, vol, delay):
        body = s.mix([
            (s.synth(length, "sine", freq, effects=decay(length)), 0.8, 0),
            (s.synth(length * 0.6, "sine", freq * 2.3, effects=decay(length * 0.6)), 0.4, 0),
            (s.synth(0.006, "whitenoise", effects=["highpass", 2500]), 0.5, 0),
        ])
        return (body, vol, delay)

    out["bat_shot1"] = s.mix([
        knock(1250, 0.13, 1.0, 0),
        (s.synth(0.09, "sine", "420:260", effects=decay(0.09)), 0.5, 0),
    ], ["gain", "-n", "-1"])
    out["bowled"] = s.mix([
        knock(880, 0.16, 1.0, 0),
        knock(1130, 0.12, 0.7, 0.06),
        knock(720, 0.18, 0.8, 0.14),
        knock(960, 0.12, 0.5, 0.25),
        knock(640, 0.2, 0.4, 0.34),
        (s.synth(0.5, "pinknoise", effects=["bandpass", 2200, "1q"] + decay(0.5)), 0.25, 0.02),
    ], ["gain", "-n", "-1"])
    out["dotball"] = s.mix([
        (s.synth(0.28, "sine", "150:60", effects=decay(0.28)), 1.0, 0),
        (s.synth(0.12, "brownnoise", effects=["lowpass", 500] + decay(0.12)), 0.6, 0),
    ], ["gain", "-n", "-2"])
    ring = [(s.synth(1.1, "sine", f, effects=decay(1.1, t)), v, 0)
            for f, v, t in ((3150, 0.8, 1.1), (4470, 0.5, 0.8), (6230, 0.3, 0.5))]
    flicks = [(s.synth(0.01, "whitenoise", effects=["highpass", 4000]), 0.4, d)
              for d in (0.0, 0.25, 0.47, 0.66)]
    out["coin toss"] = s.mix(ring + flicks, ["tremolo", 14, 45, "gain", "-n", "-3"])

    def quack(length):
        return s.synth(length, "sawtooth", "560:360",
                       effects=["bandpass", 1150, "1.5q", "overdrive", 8, "lowpass", 3000,
                                "fade", "q", 0.015, length, 0.09])
    out["quack1"] = s.mix([(quack(0.24), 1.0, 0), (quack(0.3), 1.0, 0.32)],
                          ["gain", "-n", "-2"])
    out["runsound"] = s.mix([
        (s.synth(0.35, "sine", note_freq("E6"), effects=decay(0.35)), 0.8, 0),
        (s.synth(0.45, "sine", note_freq("A6"), effects=decay(0.45)), 0.8, 0.1),
        (s.synth(0.45, "sine", note_freq("A7"), effects=decay(0.25)), 0.15, 0.1),
    ], ["gain", "-n", "-4"])

    def roar(length, centre):
        return s.synth(length, "pinknoise",
                       effects=["bandpass", centre, "0.6q", "tremolo", 5.5, 25,
                                "fade", "q", 0.25, length, length * 0.55])

    def voices(freqs, length, formants, bend):
        parts = []
        for i, f in enumerate(freqs):
            sweep = "%d:%d" % (f, int(f * bend))
            v = s.synth(length, "sawtooth", sweep,
                        effects=["fade", "q", 0.12 + 0.03 * i, length, length * 0.5])
            parts.append((v, 0.3, 0.02 * (i % 3)))
        crowd = s.mix(parts)
        bands = [(s.process(crowd, "bandpass", f, "2q"), 0.6, 0) for f in formants]
        return s.mix(bands)

    fanfare = []
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        length = 0.9 if i == 3 else 0.16
        tone = s.synth(length, "square", note_freq(n), "sine", note_freq(n),
                       effects=["lowpass", 2600, "fade", "q", 0.01, length, length * 0.6])
        fanfare.append((tone, 0.35, 0.12 * i))
    out["six"] = s.mix(fanfare + [(roar(2.0, 1100), 0.8, 0.05)],
                       ["reverb", 30, "gain", "-n", "-1"])

    claps = []
    for rate, depth, vol in ((11.3, 90, 0.5), (15.7, 85, 0.5), (19.1, 80, 0.45), (23.9, 75, 0.4)):
        claps.append((s.synth(2.6, "whitenoise",
                              effects=["bandpass", 1700, "0.8q", "tremolo", rate, depth,
                                       "fade", "q", 0.08, 2.6, 1.2]), vol, 0))
    out["applause"] = s.mix(claps + [(roar(2.6, 900), 0.35, 0)],
                            ["reverb", 20, "gain", "-n", "-2"])
    out["ohh"] = s.mix([
        (voices((172, 196, 221, 247, 268, 300), 1.4, (480, 820), 0.8), 1.0, 0),
        (roar(1.4, 700), 0.25, 0),
    ], ["reverb", 40, "gain", "-n", "-2"])
    out["catch"] = s.mix([
        (voices((230, 262, 290, 331, 360), 1.3, (560, 1750), 1.12), 0.9, 0),
        (roar(1.5, 1200), 0.7, 0.05),
    ], ["reverb", 40, "gain", "-n", "-2"])
    return out


def crowd_loop(s):
    length, overlap = 14.0, 1.0
    total = length + overlap
    murmur = s.mix([
        (s.synth(total, "pinknoise", effects=["bandpass", 650, "0.7q", "tremolo", 0.13, 30]),
         0.8, 0),
        (s.synth(total, "brownnoise", effects=["bandpass", 1400, "0.9q", "tremolo", 0.21, 40]),
         0.6, 0),
        (s.synth(total, "pinknoise", effects=["bandpass", 2600, "1.2q", "tremolo", 3.1, 20]),
         0.25, 0),
    ])
    swells = [(s.synth(2.4, "pinknoise", effects=["bandpass", 1000, "0.8q",
                                                 "fade", "q", 0.9, 2.4, 1.2]), 0.5, d)
              for d in (2.5, 8.0, 11.6)]
    raw = s.mix([(murmur, 1.0, 0)] + swells)
    # Seamless loop: the extra second at the end fades out over the fading-in start.
    head = s.process(raw, "trim", 0, length, "fade", "t", overlap, length, 0)
    tail = s.process(raw, "trim", length, overlap, "fade", "t", 0, overlap, overlap)
    return s.mix([(head, 1.0, 0), (tail, 1.0, 0)], ["gain", "-n", "-4"])


def music_loop(s):
    beat = 0.5              # 120 bpm
    eighth = beat / 2
    chords = [("G2", ("G3", "B3", "D4")), ("D2", ("D3", "F#3", "A3")),
              ("E2", ("E3", "G3", "B3")), ("C2", ("C3", "E3", "G3"))] * 2
    melody = [
        # (note or None, eighths) per bar; eight eighths to a bar
        [("D5", 2), ("B4", 1), ("D5", 1), ("G5", 3), ("F#5", 1)],
        [("E5", 2), ("D5", 2), ("A4", 3), (None, 1)],
        [("B4", 2), ("E5", 1), ("G5", 1), ("F#5", 2), ("E5", 2)],
        [("E5", 2), ("D5", 1), ("C5", 1), ("D5", 3), (None, 1)],
        [("D5", 2), ("B4", 1), ("D5", 1), ("G5", 2), ("A5", 2)],
        [("F#5", 2), ("E5", 1), ("D5", 1), ("A4", 3), (None, 1)],
        [("G4", 1), ("B4", 1), ("E5", 2), ("G5", 2), ("F#5", 2)],
        [("E5", 2), ("C5", 2), ("D5", 2), (None, 2)],
    ]

    def tone(freq, length, kind, level_tail):
        return s.synth(length, kind, freq,
                       effects=["fade", "q", 0.008, length, length * level_tail])

    bass, pad, arp, lead, kick, snare, hats = [], [], [], [], [], [], []
    for bar, (root, triad) in enumerate(chords):
        for i in range(8):
            bass.append(s.synth(eighth, "pluck", note_freq(root),
                                effects=["fade", "q", 0.005, eighth, 0.05]))
            n = triad[(0, 1, 2, 1)[i % 4]]
            up = n[:-1] + str(int(n[-1]) + 1)
            arp.append(tone(note_freq(up), eighth, "pluck", 0.6))
        pad.append(s.mix([(s.synth(4 * beat, "triangle", note_freq(n),
                                   effects=["fade", "q", 0.3, 4 * beat, 0.8]), 0.33, 0)
                          for n in triad]))
        for note, length in melody[bar]:
            d = length * eighth
            lead.append(s.silence(d) if note is None else
                        s.synth(d, "square", note_freq(note), "sine", note_freq(note),
                                effects=["lowpass", 2200, "fade", "q", 0.01, d, min(0.12, d * 0.5)]))
        for b in range(4):
            kick.append(s.synth(beat, "sine", "95:42", effects=["fade", "q", 0.002, beat, 0.38])
                        if b in (0, 2) else s.silence(beat))
            snare.append(s.synth(beat, "whitenoise",
                                 effects=["bandpass", 1900, "0.7q", "fade", "q", 0.002, beat, 0.42])
                         if b in (1, 3) else s.silence(beat))
        for i in range(8):
            hats.append(s.synth(eighth, "whitenoise",
                                effects=["highpass", 7500, "fade", "q", 0.001, eighth, 0.22]))
    voices = [
        (s.concat(bass, ["lowpass", 900]), 0.9),
        (s.concat(pad), 0.35),
        (s.concat(arp, ["lowpass", 3200]), 0.35),
        (s.concat(lead, ["echo", 0.8, 0.7, 250, 0.25]), 0.55),
        (s.concat(kick), 0.8),
        (s.concat(snare, ["gain", "-6"]), 0.35),
        (s.concat(hats, ["gain", "-10"]), 0.3),
    ]
    loop = s.mix([(f, v, 0) for f, v in voices], ["gain", "-n", "-3"])
    return s.process(loop, "trim", 0, 16 * beat * 2)


def encode(src, name, kbps):
    os.makedirs(os.path.join(SOUNDS), exist_ok=True)
    dst = os.path.join(SOUNDS, name + ".mp3")
    Studio.sox(src, "-C", kbps, dst)
    return dst


def main():
    with tempfile.TemporaryDirectory() as tmp:
        s = Studio(tmp)
        for name, wav in effects(s).items():
            encode(wav, name, 64)
        encode(crowd_loop(s), "crowdcheer", 64)
        encode(music_loop(s), "Gamebgmusic", 80)
    for f in sorted(os.listdir(SOUNDS)):
        print("sound", f, os.path.getsize(os.path.join(SOUNDS, f)))


if __name__ == "__main__":
    if shutil.which("sox") is None:
        sys.exit("make_sounds.py needs sox with MP3 support (Debian: sox libsox-fmt-mp3)")
    main()
