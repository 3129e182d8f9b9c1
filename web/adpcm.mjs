// Turns a voice line's 16-bit PCM WAVE file (espeak-ng's) into mono IMA ADPCM, a quarter of
// its bytes, which the game reads as well (game/Art/VoiceLines.cpp). Same sample rate: the
// voice keeps its whole bandwidth; the 4-bit codes add a faint hiss under the speech.
//   node web/adpcm.mjs IN.wav OUT.wav
import { readFileSync, writeFileSync } from 'node:fs';

const steps = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66,
  73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544,
  598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024,
  3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899,
  15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767];
const indexMoves = [-1, -1, -1, -1, 2, 4, 6, 8];
const blockBytes = 512;
const framesPerBlock = (blockBytes - 4) * 2 + 1;

/// The sample and step index after one code, exactly as the game decodes it.
function decode(predicted, index, code) {
  const step = steps[index];
  let diff = step >> 3;
  if (code & 4) diff += step;
  if (code & 2) diff += step >> 1;
  if (code & 1) diff += step >> 2;
  const next = Math.max(-32768, Math.min(32767, code & 8 ? predicted - diff : predicted + diff));
  return [next, Math.max(0, Math.min(88, index + indexMoves[code & 7]))];
}

const [input, output] = process.argv.slice(2);
const wav = readFileSync(input);
if (wav.toString('latin1', 0, 4) !== 'RIFF' || wav.toString('latin1', 8, 12) !== 'WAVE') throw new Error(`${input}: not a WAVE file`);
let rate = 0, channels = 0, bits = 0, pcm = null;
for (let pos = 12; pos + 8 <= wav.length;) {
  const id = wav.toString('latin1', pos, pos + 4);
  // espeak-ng writes a data chunk of unknown size when it streams.
  const len = Math.min(wav.readUInt32LE(pos + 4), wav.length - pos - 8);
  if (id === 'fmt ') {
    if (wav.readUInt16LE(pos + 8) !== 1) throw new Error(`${input}: not plain PCM`);
    channels = wav.readUInt16LE(pos + 10);
    rate = wav.readUInt32LE(pos + 12);
    bits = wav.readUInt16LE(pos + 22);
  } else if (id === 'data') {
    pcm = wav.subarray(pos + 8, pos + 8 + len);
    break;
  }
  pos += 8 + len + (len & 1);
}
if (!pcm || channels !== 1 || bits !== 16) throw new Error(`${input}: not 16-bit mono PCM`);
const frames = Math.floor(pcm.length / 2);
const sample = (i) => pcm.readInt16LE(2 * i);

const blocks = Math.max(1, Math.ceil(frames / framesPerBlock));
const body = Buffer.alloc(blocks * blockBytes);
let index = 0;
for (let b = 0; b < blocks; ++b) {
  const first = b * framesPerBlock;
  const out = b * blockBytes;
  let predicted = first < frames ? sample(first) : 0;
  body.writeInt16LE(predicted, out);
  body[out + 2] = index;
  for (let k = 0; k < framesPerBlock - 1; ++k) {
    const i = first + 1 + k;
    const at = (j) => (j < frames ? sample(j) : 0);
    // The code that leaves the smallest error over this sample and the best next one, so a
    // step grown or shrunk now is chosen for what it does to the next sample too.
    let best = 0, bestError = Infinity;
    for (let code = 0; code < 16; ++code) {
      const [p1, i1] = decode(predicted, index, code);
      let e = (at(i) - p1) ** 2;
      if (k + 1 < framesPerBlock - 1) {
        let next = Infinity;
        for (let c2 = 0; c2 < 16; ++c2) next = Math.min(next, (at(i + 1) - decode(p1, i1, c2)[0]) ** 2);
        e += next;
      }
      if (e < bestError) { bestError = e; best = code; }
    }
    [predicted, index] = decode(predicted, index, best);
    body[out + 4 + (k >> 1)] |= (k & 1) ? best << 4 : best;
  }
}

const fmt = Buffer.alloc(20);
fmt.writeUInt16LE(0x11, 0);
fmt.writeUInt16LE(1, 2);
fmt.writeUInt32LE(rate, 4);
fmt.writeUInt32LE(Math.round(rate * blockBytes / framesPerBlock), 8);
fmt.writeUInt16LE(blockBytes, 12);
fmt.writeUInt16LE(4, 14);
fmt.writeUInt16LE(2, 16);
fmt.writeUInt16LE(framesPerBlock, 18);
const fact = Buffer.alloc(4);
fact.writeUInt32LE(frames, 0);
const chunk = (id, data) => {
  const head = Buffer.alloc(8);
  head.write(id, 0, 'latin1');
  head.writeUInt32LE(data.length, 4);
  return Buffer.concat([head, data, Buffer.alloc(data.length & 1)]);
};
const chunks = Buffer.concat([chunk('fmt ', fmt), chunk('fact', fact), chunk('data', body)]);
const riff = Buffer.alloc(12);
riff.write('RIFF', 0, 'latin1');
riff.writeUInt32LE(4 + chunks.length, 4);
riff.write('WAVE', 8, 'latin1');
writeFileSync(output, Buffer.concat([riff, chunks]));
