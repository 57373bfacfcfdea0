// Reads a Jet file with mdb-reader and prints its user tables as JSON:
// { table: { columns: [names], rows: [{ column: value }] } }, dates as ISO texts.
//     node checkjet.mjs FILE [PASSWORD]
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

const [file, password] = process.argv.slice(2);
const reader = new MDBReader(readFileSync(file), { password: password || undefined });
const out = {};
for (const name of reader.getTableNames()) {
    const table = reader.getTable(name);
    out[name] = { columns: table.getColumnNames(), rows: table.getData() };
}
process.stdout.write(JSON.stringify(out));
