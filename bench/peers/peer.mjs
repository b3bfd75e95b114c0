// One npm generator making puzzles of one case in this process, timed as our
// runner times its own: CPU time around the generation call only, the first
// puzzles not counted, and as many puzzles as RunLength says. Prints one
// JSON object: the time of every measured puzzle, its board rows and the
// words it placed.
// Usage: node peer.mjs SYSTEM CASE SETS_FILE NODE_MODULES_DIR
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const [system, caseArg, setsFile, installDir] = process.argv.slice(2);
const require = createRequire(path.resolve(installDir, 'package.json'));
const c = JSON.parse(fs.readFileSync(setsFile, 'utf8'))[Number(caseArg)];

// Same rule as the runner's RunLength (bench/peers/peer_runner.cpp).
class RunLength {
  warm = []; warmMs = 0; target = 0; measured = 0;
  add(ms) {
    if (this.target === 0) {
      this.warm.push(ms);
      this.warmMs += ms;
      if (this.warm.length < 50 && this.warmMs < 1000) return false;
      const median = [...this.warm].sort((a, b) => a - b)[Math.floor(this.warm.length / 2)];
      const mean = this.warmMs / this.warm.length;
      this.target = median < 1 ? 2000 : Math.min(2000, Math.max(16, Math.round(3000 / mean)));
      return false;
    }
    this.measured++;
    return true;
  }
  done() { return this.target > 0 && this.measured >= this.target; }
}

// A to Z only: accents and the cedilla dropped.
const plain = (w) => w.normalize('NFD').replace(/[\u0300-\u036f]/g, '');

// Each returns [grid as rows of letters, the words placed, as the checker should read them].
const systems = {
  '@sbj42/word-search-generator': () => {
    const gen = require('@sbj42/word-search-generator');
    return (words, size) => {
      const p = gen.generate({ words, width: size, height: size, minLength: 3 });
      const grid = [];
      for (let r = 0; r < size; r++) grid.push(p.grid.slice(r * size, r * size + size).join(''));
      return [grid, p.words];
    };
  },
  '@blex41/word-search': () => {
    const Blex41 = require('@blex41/word-search');
    return (words, size, asked) => {
      const ws = new Blex41({ cols: size, rows: size, dictionary: words, maxWords: asked, upperCase: true,
                              diacritics: true });
      return [ws.grid.map((row) => row.join('')), ws.words.map((w) => w.clean)];
    };
  },
  // It accepts lower-case a to z only and drops any other word, so it is given
  // the words without their accents.
  wordsearch: () => {
    const gen = require('wordsearch');
    return (words, size) => {
      const lower = words.map((w) => plain(w).toLowerCase());
      const p = gen(lower, size, size);
      return [p.grid.map((row) => row.join('')), lower.filter((w) => !p.unplaced.includes(w))];
    };
  },
};

const make = systems[system]();
const length = new RunLength();
const ms = [], boards = [], placed = [];
for (let i = 0; !length.done(); i++) {
  const words = c.sets[i % c.sets.length];
  const t0 = process.cpuUsage();
  const [grid, words2] = make(words, c.size, c.asked);
  const d = process.cpuUsage(t0);
  if (!length.add((d.user + d.system) / 1000)) continue;
  ms.push((d.user + d.system) / 1000);
  boards.push(grid.join('/').toUpperCase());
  placed.push(words2.map((w) => w.toUpperCase()));
}
process.stdout.write(JSON.stringify({ ms, boards, placed }));
