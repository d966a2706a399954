// The lobby socket tests' peer: a socket.io 4 server with allowEIO3 at "/lobby/" on loopback,
// driven by its test through JSON lines.
//
//   node server.js [--token T] [--tls-cert FILE --tls-key FILE] [--ping-interval MS]
//                  [--ping-timeout MS]
//
// stdout, one JSON object a line; the first is {"event":"listening","port":N}. Then:
//   {"event":"connection","id":ID}             a socket joined with the expected token
//   {"event":"refused","reason":TEXT}          a socket was refused (wrong token, or "refuse")
//   {"event":"emit","name":E,"args":[...]}     the client emitted E (acknowledged or not)
//   {"event":"disconnect","reason":TEXT}       a socket left
//   {"event":"done","seq":N}                   command N has been carried out
//
// stdin, one JSON object a line, each with an optional "seq" that its "done" line repeats:
//   {"cmd":"ack","event":E,"reply":[code, reply, third]}  the next emit of E is acknowledged
//                                                         with these arguments ([0] unscripted)
//   {"cmd":"withhold","event":E}      the next emit of E gets no acknowledgement
//   {"cmd":"push","event":E,"args":[...]}                 emits E to every socket
//   {"cmd":"disconnect"}              drops every socket's connection (the client reconnects)
//   {"cmd":"refuse","count":N}        refuses the next N connections with a middleware error
//   {"cmd":"token","token":T}         from now on only T is accepted (a server that keeps only
//                                     the token it issued last)
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");
const { Server } = require("socket.io");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

function say(record) {
  process.stdout.write(JSON.stringify(record) + "\n");
}

let token = option("--token", "test-token");
const cert = option("--tls-cert", "");
const key = option("--tls-key", "");
const httpServer = cert
  ? https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) })
  : http.createServer();

const io = new Server(httpServer, {
  path: "/lobby/",
  allowEIO3: true,
  transports: ["websocket"],
  pingInterval: Number(option("--ping-interval", "25000")),
  pingTimeout: Number(option("--ping-timeout", "20000")),
});

const acks = new Map(); // event name -> queue of scripted replies (null: withhold)
let refusals = 0;

function nextReply(name) {
  const queue = acks.get(name);
  if (!queue || queue.length === 0) return [0];
  return queue.shift();
}

io.use((socket, next) => {
  if (refusals > 0) {
    refusals -= 1;
    say({ event: "refused", reason: "refused on command" });
    return next(new Error("refused on command"));
  }
  if (socket.handshake.query.token !== token) {
    say({ event: "refused", reason: "wrong token" });
    return next(new Error("wrong token"));
  }
  next();
});

io.on("connection", (socket) => {
  say({ event: "connection", id: socket.id });
  socket.onAny((name, ...args) => {
    const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
    say({ event: "emit", name, args });
    const reply = nextReply(name);
    if (ack && reply !== null) ack(...reply);
  });
  socket.on("disconnect", (reason) => say({ event: "disconnect", reason }));
});

const commands = readline.createInterface({ input: process.stdin });
commands.on("line", (line) => {
  if (!line.trim()) return;
  let command;
  try {
    command = JSON.parse(line);
  } catch (error) {
    say({ event: "bad-command", line });
    return;
  }
  switch (command.cmd) {
    case "ack":
    case "withhold": {
      if (!acks.has(command.event)) acks.set(command.event, []);
      acks.get(command.event).push(command.cmd === "ack" ? command.reply : null);
      break;
    }
    case "push":
      io.emit(command.event, ...(command.args || []));
      break;
    case "disconnect":
      io.disconnectSockets(true);
      break;
    case "refuse":
      refusals += command.count || 1;
      break;
    case "token":
      token = command.token;
      break;
    default:
      say({ event: "bad-command", line });
      return;
  }
  say({ event: "done", seq: command.seq === undefined ? null : command.seq });
});
// The test's end closes stdin: the server goes with it.
commands.on("close", () => process.exit(0));

httpServer.listen(0, "127.0.0.1", () => say({ event: "listening", port: httpServer.address().port }));
