# fails with: rows_file_missing.zs:3: (.*/)?fail/no-such-file.csv: No such file or directory
# never prints: ^inside$
for-each r in no-such-file.csv
  echo inside
end
