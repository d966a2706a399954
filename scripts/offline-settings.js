// Helpers of scripts/run-offline (Node.js, which scripts/setup installs):
//
//   node offline-settings.js settings ADDRESS CA_FILE BASE_SETTINGS OUT
//       writes OUT: the settings of BASE_SETTINGS with every environment's base address at
//       ADDRESS, the content root under ADDRESS + "/content" and CA_FILE as the trust anchor
//   node offline-settings.js record ADDRESS CA_FILE OUT
//       writes OUT: the stand-in's record of the calls it received, over the same verified TLS
'use strict';
const fs = require('fs');
const https = require('https');

const [command, address, caFile, ...rest] = process.argv.slice(2);

if (command === 'settings') {
  const [base, out] = rest;
  const settings = JSON.parse(fs.readFileSync(base, 'utf8'));
  settings.servers = {};
  for (const name of ['live', 'beta', 'alpha'])
    settings.servers[name] = { base: address };
  settings.ca_file = caFile;
  settings.content_root = address + '/content';
  settings.terms_url = address + '/notices/terms.html';
  settings.privacy_url = address + '/notices/privacy.html';
  fs.writeFileSync(out, JSON.stringify(settings, null, 2) + '\n', { mode: 0o600 });
} else if (command === 'record') {
  const [out] = rest;
  const request = https.get(address + '/_standin/received', { ca: fs.readFileSync(caFile), timeout: 5000 }, (reply) => {
    let body = '';
    reply.setEncoding('utf8');
    reply.on('data', (chunk) => (body += chunk));
    reply.on('end', () => {
      if (reply.statusCode !== 200) {
        console.error('record: HTTP ' + reply.statusCode);
        process.exit(1);
      }
      fs.writeFileSync(out, JSON.stringify(JSON.parse(body), null, 2) + '\n');
    });
  });
  request.on('timeout', () => request.destroy(new Error('timed out')));
  request.on('error', (error) => {
    console.error('record: ' + error.message);
    process.exit(1);
  });
} else {
  console.error('usage: offline-settings.js settings|record ...');
  process.exit(2);
}
