// PostgreSQL tables as the first builds on a database stored them: each record one bytea of its
// bytes and one of its memo, the keys' images left to a rebuild. For the tests of the conversion.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

#include "platform/store/first_format.h"
#include "support/engine_under_test.h"

namespace rt_test {

// Writes `records` (numbered from 1; `next` the next new number) as the table `table` of the
// schema `schema` (made here) on the tests' server, with `keys` key columns; fails the test when
// the server does.
inline void write_pg_first_format(const std::string& schema, const std::string& table,
                                  uint32_t record_size, size_t keys,
                                  const std::vector<FirstFormatRecord>& records, size_t next) {
  PGconn* c = PQconnectdb(postgresql_conninfo().c_str());
  const std::string t = "\"" + schema + "\".\"" + table;
  std::string sql = "CREATE SCHEMA IF NOT EXISTS \"" + schema + "\"; CREATE TABLE " + t +
                    "__meta\"(k text PRIMARY KEY, v text NOT NULL); CREATE TABLE " + t +
                    "__free\"(recno bigint PRIMARY KEY); CREATE TABLE " + t +
                    "\"(recno bigint PRIMARY KEY, data bytea NOT NULL, memo bytea";
  for (size_t i = 0; i < keys; ++i) sql += ", k" + std::to_string(i) + " bytea";
  sql += ");";
  for (size_t i = 0; i < keys; ++i) {  // the first builds' index names
    const std::string k = "k" + std::to_string(i);
    sql += "CREATE INDEX \"" + table + "_x" + k + "\" ON " + t + "\"(" + k + ", recno);";
  }
  sql += "INSERT INTO " + t + "__meta\" VALUES ('keys', ''), ('format', '1'), " +
         "('record_size', '" + std::to_string(record_size) + "'), ('next', '" +
         std::to_string(next) + "'), ('count', '" + std::to_string(records.size()) +
         "'), ('damaged', '0')";
  PGresult* made = PQexec(c, sql.c_str());
  EXPECT_EQ(PQresultStatus(made), PGRES_COMMAND_OK) << PQerrorMessage(c);
  PQclear(made);
  const std::string insert = "INSERT INTO " + t + "\"(recno, data, memo) VALUES ($1, $2, $3)";
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string recno = std::to_string(i + 1);
    const char* values[] = {recno.c_str(), records[i].data.data(),
                            records[i].memo.empty() ? nullptr : records[i].memo.data()};
    const int lengths[] = {0, static_cast<int>(records[i].data.size()),
                           static_cast<int>(records[i].memo.size())};
    const int formats[] = {0, 1, 1};
    PGresult* r = PQexecParams(c, insert.c_str(), 3, nullptr, values, lengths, formats, 0);
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
    PQclear(r);
  }
  PQfinish(c);
}

}  // namespace rt_test
