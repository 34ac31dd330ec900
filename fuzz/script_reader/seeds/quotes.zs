expect "a \"quoted\" word\\n" print "x\\y"
# comment
	  spaced   words  
expect-error "open
